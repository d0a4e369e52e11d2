#!/usr/bin/python3
"""End to end: the served form in a real browser. On a scratch copy of examples/sample, starts the real
program with `--serve COPY --listen 127.0.0.1:PORT`, reads the address it prints and opens it in headless
chromium (selenium, chromedriver; a temporary profile; every host name but 127.0.0.1 made unresolvable) at a
phone's size and at a desktop's. At each: the page's language, the questions as fieldsets with legends, the
choices' labels as the choices' texts, large tap targets, nothing loaded from anywhere else, every control
reached with Tab. The first pupil fills the form with clicks and typing (a Japanese name) and sends it; the
page says it arrived; a reload and coming back to the address make no second answer; 回答を直す gives the
form as sent, and sending it replaces that pupil's file. 次の人が回答する gives a second pupil the empty form;
a name the answer file cannot hold comes back on the form with the problem named and every entry kept, and
nothing is written; corrected, it makes a file of the second pupil's own. Then SIGTERM ends the server with exit 0, and `--tally --json` of the copy counts
exactly what was chosen beside the sample's own answers.

Usage: browser_test.py PATH_TO_BINARY
Exit codes: 0 passed, 1 failed, 77 skipped (chromium, chromedriver or selenium missing).
"""
import json
import os
import re
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import urllib.parse

SKIP = 77
SYSTEM_PYTHON = "/usr/bin/python3"  # Debian's python3-selenium lives in the system interpreter's path
CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, "..", "..", "examples", "sample")
SAMPLE_RESPONDENTS = 8
TIMEOUT = 15.0
WHOLE_TEST_SECONDS = 100  # the test stops itself well inside CTest's limit
PHONE = (375, 667)
DESKTOP = (1280, 800)
ARRIVED = "回答を受け付けました。ありがとうございました。"
REFUSED = "送信できませんでした："
MIN_TAP_TARGET = 24  # CSS pixels: the least a finger can hit reliably (WCAG 2.2 AA)

try:
    from selenium import webdriver
    from selenium.common.exceptions import NoAlertPresentException, TimeoutException, WebDriverException
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
except ImportError:
    if sys.executable != SYSTEM_PYTHON and os.path.exists(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, *sys.argv])
    print("SKIP: python3-selenium is not installed")
    sys.exit(SKIP)

# The sample's questions: kind and choices, as data0.txt gives them.
QUESTIONS = [
    ("R", ["とてもおいしい", "おいしい", "ふつう", "あまりおいしくない", "おいしくない"]),
    ("C", ["カレーライス", "あげパン", "ソフト麺", "焼き魚"]),
    ("T", []),
    ("R", ["多い", "ちょうどよい", "少ない"]),
    ("T", []),
]
# What each pupil picks: a choice's text (one choice), a list of them (several) or a text typed.
FIRST_PUPIL = {"name": "佐藤 花子", "answers": ["おいしい", ["カレーライス", "焼き魚"], "あげパン", "多い", ""]}
FIRST_CORRECTED = {"name": "佐藤 花子", "answers": ["とてもおいしい", ["焼き魚"], "カレー（大盛り）", "多い", "また食べたい"]}
# A name the answer file cannot hold (ü has no Shift_JIS code): refused, the entries kept.
SECOND_REFUSED = {"name": "鈴木 ü", "answers": ["ふつう", [], "", "少ない", "もう少し早く"]}
SECOND_PUPIL = {"name": "鈴木 一郎", "answers": ["ふつう", [], "", "少ない", "もう少し早く"]}


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_until(what, condition, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        last = condition()
        if last:
            return last
        time.sleep(0.05)
    raise Failure(f"timed out waiting for {what} (last: {last!r})")


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def answer_files(data):
    return sorted(name for name in os.listdir(data) if name.lower().endswith(".ans"))


def tally(binary, folder):
    done = subprocess.run([binary, "--tally", "--json", folder], capture_output=True, timeout=60)
    check(done.returncode == 0, f"--tally --json: exit {done.returncode}, {done.stderr!r}")
    return json.loads(done.stdout.decode("utf-8").splitlines()[0])


def row_counts(summary):
    """Per question: the count of each choice row (one and several), or the free texts answered."""
    counts = []
    for question in summary["questions"]:
        if question["kind"] == "T":
            counts.append(sorted(question["answers"]))
        else:
            counts.append([row["count"] for row in question["rows"]])
    return counts


def expected_counts(before, pupils):
    counts = [list(entry) for entry in before]
    for pupil in pupils:
        for number, ((kind, choices), answer) in enumerate(zip(QUESTIONS, pupil["answers"])):
            if kind == "T":
                if answer:
                    counts[number] = sorted(counts[number] + [answer])
            else:
                for text in [answer] if kind == "R" else answer:
                    counts[number][choices.index(text)] += 1
    return counts


class Server:
    """`--serve` on 127.0.0.1; the address it prints, rewritten to 127.0.0.1 so nothing else is reached."""

    def __init__(self, binary, folder):
        port = free_port()
        self.process = subprocess.Popen([binary, "--serve", folder, "--listen", f"127.0.0.1:{port}"],
                                        stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        ready, _, _ = select.select([self.process.stdout], [], [], TIMEOUT)
        check(ready, "--serve printed no address")
        line = self.process.stdout.readline().decode("utf-8")
        match = re.search(r"http://\S+", line)
        check(match, f"--serve printed no address: {line!r}")
        printed = urllib.parse.urlsplit(match.group(0))
        check(printed.port == port, f"the address {printed.geturl()} is not on port {port}")
        check(len(printed.path.strip("/")) >= 22, f"the address {printed.geturl()} holds no access key")
        self.address = urllib.parse.urlunsplit(("http", f"127.0.0.1:{port}", printed.path, "", ""))

    def stop(self):
        """SIGTERM; the exit code and what it wrote on standard error."""
        self.process.send_signal(signal.SIGTERM)
        try:
            _, err = self.process.communicate(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.communicate()
            raise Failure("--serve did not end on SIGTERM")
        return self.process.returncode, err.decode("utf-8", "replace")

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.communicate()


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless=new", f"--user-data-dir={profile}", "--no-first-run", "--no-default-browser-check",
                     "--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1", "--no-proxy-server",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-default-apps", "--disable-extensions", "--disable-domain-reliability",
                     "--disable-client-side-phishing-detection", "--disable-features=Translate,MediaRouter",
                     "--disable-gpu", "--disable-dev-shm-usage", "--lang=ja", f"--window-size={DESKTOP[0]},{DESKTOP[1]}"):
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    # The driver and the browser keep their caches and settings in the scratch folder too.
    env = dict(os.environ, HOME=profile, XDG_CONFIG_HOME=profile, XDG_CACHE_HOME=profile)
    service = Service(executable_path=CHROMEDRIVER, env=env, log_path=os.devnull)
    driver = webdriver.Chrome(service=service, options=options)
    driver.set_page_load_timeout(TIMEOUT)
    driver.set_script_timeout(TIMEOUT)
    return driver


def screen(driver, size, mobile):
    width, height = size
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 2 if mobile else 1,
                            "mobile": mobile})


def control_by_text(driver, text):
    """The link or button that reads `text`."""
    found = driver.find_elements(By.XPATH, f"//a[normalize-space(.)='{text}'] | //button[normalize-space(.)='{text}']"
                                           f" | //input[@type='submit' and @value='{text}']")
    check(len(found) == 1, f"one control {text!r} expected, found {len(found)}")
    return found[0]


def question_fieldsets(driver):
    """The questions' fieldsets, in order, without the name's; and the name's."""
    fieldsets = driver.find_elements(By.TAG_NAME, "fieldset")
    legends = [fieldset.find_element(By.TAG_NAME, "legend").text.strip() for fieldset in fieldsets
               if fieldset.find_elements(By.TAG_NAME, "legend")]
    check(len(legends) == len(fieldsets), f"a fieldset without a legend: {legends}")
    names = [fieldset for fieldset, legend in zip(fieldsets, legends) if legend == "名前"]
    check(len(names) == 1, f"one fieldset 名前 expected, the legends: {legends}")
    questions = [fieldset for fieldset in fieldsets if fieldset != names[0]]
    check(len(questions) == len(QUESTIONS), f"{len(QUESTIONS)} question fieldsets expected: {legends}")
    return questions, names[0]


def label_of(driver, control):
    return driver.execute_script(
        "const c = arguments[0]; const l = c.labels && c.labels[0]; return l ? l.textContent.trim() : null;", control)


def choice_controls(driver, fieldset, kind):
    controls = fieldset.find_elements(By.CSS_SELECTOR, "input[type='radio'], input[type='checkbox']")
    wanted = "radio" if kind == "R" else "checkbox"
    check(all(control.get_attribute("type") == wanted for control in controls), f"{kind} question: not all {wanted}")
    return {label_of(driver, control): control for control in controls}


def stop_of(control):
    """Where Tab stops for a control: its radio group's name, or the control itself."""
    if control.tag_name == "input" and control.get_attribute("type") == "radio":
        return ("radio", control.get_attribute("name"))
    return ("control", control.id)


def check_form_page(driver, size_name):
    """What a pupil sees and what a screen reader and the keyboard reach; nothing from elsewhere."""
    check(driver.find_element(By.TAG_NAME, "html").get_attribute("lang") == "ja", "the page's lang is not ja")
    check(driver.title.strip(), "the page has no title")
    questions, name_fieldset = question_fieldsets(driver)
    for number, (fieldset, (kind, choices)) in enumerate(zip(questions, QUESTIONS), 1):
        if kind == "T":
            fields = fieldset.find_elements(By.CSS_SELECTOR, "input[type='text']")
            check(len(fields) == 1, f"question {number}: one text field expected")
            continue
        labels = list(choice_controls(driver, fieldset, kind))
        check(labels == choices, f"question {number}: labels {labels}, choices {choices}")
        for text, control in choice_controls(driver, fieldset, kind).items():
            label = driver.execute_script("return arguments[0].labels[0];", control)
            check(label.size["height"] >= MIN_TAP_TARGET, f"{size_name}: the label {text!r} is "
                                                          f"{label.size['height']} px high")
    check(len(name_fieldset.find_elements(By.CSS_SELECTOR, "input[type='text']")) == 1, "no name field")
    overflow = driver.execute_script("return document.documentElement.scrollWidth - window.innerWidth;")
    check(overflow <= 0, f"{size_name}: the page is {overflow} px wider than the screen")
    # Nothing the page names or loaded comes from another origin.
    origin = driver.execute_script("return location.origin;")
    loaded = driver.execute_script("return performance.getEntriesByType('resource').map(e => e.name);")
    named = driver.execute_script(
        "return [...document.querySelectorAll('[src],[href],[action],[srcset],[data]')]"
        ".map(e => e.src || e.href || e.action || e.getAttribute('srcset') || e.data);")
    foreign = [url for url in loaded + named if url and not url.startswith(origin + "/")]
    check(not foreign, f"resources from elsewhere: {foreign}")
    # Tab reaches every control, the send button included; a group of radio buttons is one stop (the arrows
    # move within it).
    controls = driver.find_elements(By.CSS_SELECTOR, "input:not([type='hidden']), button, select, textarea, a[href]")
    driver.execute_script("document.activeElement && document.activeElement.blur(); window.scrollTo(0, 0);")
    stops = set()
    for _ in range(len(controls) + 5):
        driver.switch_to.active_element.send_keys(Keys.TAB)
        stops.add(stop_of(driver.switch_to.active_element))
    missed = [control.get_attribute("outerHTML")[:80] for control in controls if stop_of(control) not in stops]
    check(not missed, f"{size_name}: Tab never reaches {missed}")


def fill(driver, pupil):
    """Clicks the choices' labels and types the texts, as a pupil does, over what the form holds."""
    questions, name_fieldset = question_fieldsets(driver)
    name_field = name_fieldset.find_element(By.CSS_SELECTOR, "input[type='text']")
    for fieldset, (kind, _), answer in zip(questions, QUESTIONS, pupil["answers"]):
        if kind == "T":
            field = fieldset.find_element(By.CSS_SELECTOR, "input[type='text']")
            field.click()
            field.send_keys(Keys.CONTROL, "a")
            field.send_keys(Keys.DELETE)
            if answer:
                field.send_keys(answer)
            continue
        wanted = [answer] if kind == "R" else answer
        for text, control in choice_controls(driver, fieldset, kind).items():
            if control.is_selected() != (text in wanted):
                check(kind == "C" or text in wanted, "a radio button cannot be cleared by a click")
                label = driver.execute_script("return arguments[0].labels[0];", control)
                driver.execute_script("arguments[0].scrollIntoView({block: 'center'});", label)
                label.click()
    name_field.click()
    name_field.send_keys(Keys.CONTROL, "a")
    name_field.send_keys(Keys.DELETE)
    name_field.send_keys(pupil["name"])


def shown(driver):
    """What the form shows: the checked choices' texts or the typed text per question, and the name."""
    questions, name_fieldset = question_fieldsets(driver)
    answers = []
    for fieldset, (kind, _) in zip(questions, QUESTIONS):
        if kind == "T":
            answers.append(fieldset.find_element(By.CSS_SELECTOR, "input[type='text']").get_attribute("value"))
            continue
        picked = [text for text, control in choice_controls(driver, fieldset, kind).items() if control.is_selected()]
        answers.append(picked[0] if kind == "R" and picked else picked if kind == "C" else None)
    name = name_fieldset.find_element(By.CSS_SELECTOR, "input[type='text']").get_attribute("value")
    return {"name": name, "answers": answers}


def send(driver, refused=False):
    """送信; the page that says the answer arrived, or where `refused` the form again with the problem, whose
    sentence it returns."""
    button = control_by_text(driver, "送信")
    driver.execute_script("arguments[0].scrollIntoView({block: 'center'});", button)
    button.click()
    wait_until("the page to change", lambda: driver.execute_script("return document.readyState") == "complete"
               and not any(button == element for element in driver.find_elements(By.TAG_NAME, "button")))
    try:
        if refused:
            alert = wait_until("the form with the problem", lambda: driver.find_elements(
                By.CSS_SELECTOR, "form [role='alert'], [role='alert']"))
            return alert[0].text
        wait_until("the page after sending", lambda: driver.find_elements(
            By.XPATH, "//*[normalize-space(.)='回答を直す' or @value='回答を直す']"))
    except Failure as failure:
        raise Failure(f"{failure}; the page says: {driver.find_element(By.TAG_NAME, 'body').text!r}") from None


def check_arrived(driver, what):
    check(not driver.find_elements(By.TAG_NAME, "fieldset"), f"{what}: the form again, not the page after it")
    body = driver.find_element(By.TAG_NAME, "body").text
    check(ARRIVED in body, f"{what}: the page does not say the answer arrived: {body!r}")
    control_by_text(driver, "回答を直す")
    control_by_text(driver, "次の人が回答する")


def reload_resending(driver):
    """Reload; where the browser asks whether to send the form again, yes."""
    try:
        driver.refresh()
    except WebDriverException:
        pass
    try:
        driver.switch_to.alert.accept()
    except NoAlertPresentException:
        pass
    wait_until("the page after the reload", lambda: driver.execute_script("return document.readyState") == "complete")


def file_lines(data, name):
    with open(os.path.join(data, name), "rb") as f:
        return f.read().decode("cp932").replace("\r\n", "\n").split("\n")


def new_file(data, before, what):
    added = wait_until(what, lambda: [name for name in answer_files(data) if name not in before])
    check(len(added) == 1, f"{what}: one new answer file expected, found {added}")
    return added[0]


def check_file(data, name, pupil):
    lines = file_lines(data, name)
    check(lines[0].strip() and len(lines[0]) <= 32 and "127.0.0.1" not in lines[0],
          f"{name}: the first line {lines[0]!r} is no short name of a browser")
    check(lines[1] == pupil["name"], f"{name}: the name line {lines[1]!r}")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 1
    binary = os.path.abspath(sys.argv[1])
    for tool in (CHROMIUM, CHROMEDRIVER):
        if not os.access(tool, os.X_OK):
            print(f"SKIP: {tool} is not installed")
            return SKIP
    signal.signal(signal.SIGALRM, lambda *_: (_ for _ in ()).throw(Failure("the test took too long")))
    signal.alarm(WHOLE_TEST_SECONDS)
    scratch = tempfile.mkdtemp(prefix="torivo-browser-")
    server = driver = None
    try:
        folder = os.path.join(scratch, "survey")
        shutil.copytree(SAMPLE, folder)
        data = os.path.join(folder, "data")
        before_counts = row_counts(tally(binary, folder))
        sample_files = answer_files(data)
        check(len(sample_files) == SAMPLE_RESPONDENTS, f"the sample holds {sample_files}")

        server = Server(binary, folder)
        driver = browser(os.path.join(scratch, "profile"))

        # The first pupil on a phone.
        screen(driver, PHONE, mobile=True)
        driver.get(server.address)
        check_form_page(driver, "phone")
        fill(driver, FIRST_PUPIL)
        send(driver)
        check_arrived(driver, "after sending")
        first = new_file(data, sample_files, "the first pupil's answer file")
        check_file(data, first, FIRST_PUPIL)
        print("a phone: the form's page is sound; the first pupil's answer arrived")

        reload_resending(driver)
        driver.get(server.address)
        check_arrived(driver, "coming back to the address")
        time.sleep(0.3)
        check(answer_files(data) == sorted(sample_files + [first]), f"a second answer: {answer_files(data)}")
        print("a reload and coming back make no second answer")

        control_by_text(driver, "回答を直す").click()
        wait_until("the form to correct", lambda: driver.find_elements(By.TAG_NAME, "fieldset"))
        check(shown(driver) == FIRST_PUPIL, f"回答を直す shows {shown(driver)}, sent {FIRST_PUPIL}")
        fill(driver, FIRST_CORRECTED)
        send(driver)
        check_arrived(driver, "after the correction")
        wait_until("the corrected answer file", lambda: file_lines(data, first)[3:5] == ["1", "0"])
        check(answer_files(data) == sorted(sample_files + [first]), f"the correction added a file: {answer_files(data)}")
        check_file(data, first, FIRST_CORRECTED)
        print("回答を直す gives the answer as sent; sending replaces the same file")

        # The second pupil on the same device, now at a desktop's size.
        screen(driver, DESKTOP, mobile=False)
        control_by_text(driver, "次の人が回答する").click()
        wait_until("the next pupil's form", lambda: driver.find_elements(By.TAG_NAME, "fieldset"))
        check_form_page(driver, "desktop")
        empty = {"name": "", "answers": [None, [], "", None, ""]}
        check(shown(driver) == empty, f"次の人が回答する shows {shown(driver)}")
        fill(driver, SECOND_REFUSED)
        problem = send(driver, refused=True)
        check(problem.startswith(REFUSED) and ("ü" in problem or "U+00FC" in problem),
              f"the refusal does not name the character: {problem!r}")
        check(shown(driver) == SECOND_REFUSED, f"the refused form shows {shown(driver)}, sent {SECOND_REFUSED}")
        check(len(answer_files(data)) == SAMPLE_RESPONDENTS + 1, f"a refused answer was written: {answer_files(data)}")
        fill(driver, SECOND_PUPIL)
        send(driver)
        check_arrived(driver, "the second pupil's")
        second = new_file(data, sample_files + [first], "the second pupil's answer file")
        check_file(data, second, SECOND_PUPIL)
        check_file(data, first, FIRST_CORRECTED)
        reload_resending(driver)
        time.sleep(0.3)
        check(len(answer_files(data)) == SAMPLE_RESPONDENTS + 2, f"files after the reload: {answer_files(data)}")
        print("a desktop: 次の人が回答する gives a second pupil the empty form; a name Shift_JIS cannot hold comes "
              f"back with the entries kept ({problem}); the second file is theirs, the first stays")

        driver.quit()
        driver = None
        code, err = server.stop()
        check(code == 0, f"--serve after SIGTERM: exit {code}, stderr {err!r}")
        for name in (first, second):
            check(name in err, f"standard error tells nothing of {name}: {err!r}")
        for pupil in (FIRST_CORRECTED, SECOND_PUPIL):
            check(pupil["name"] not in err, f"standard error holds a name: {err!r}")
        after = tally(binary, folder)
        check(after["respondents"] == SAMPLE_RESPONDENTS + 2, f"respondents {after['respondents']}")
        expected = expected_counts(before_counts, [FIRST_CORRECTED, SECOND_PUPIL])
        check(row_counts(after) == expected, f"the tally counts {row_counts(after)}, expected {expected}")
        print("SIGTERM ends serving with exit 0; the tally counts exactly what was chosen")
        return 0
    except (Failure, TimeoutException, WebDriverException) as error:
        print(f"FAIL: {error}")
        return 1
    finally:
        signal.alarm(0)
        if driver is not None:
            driver.quit()
        if server is not None:
            server.kill()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
