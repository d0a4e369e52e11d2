#!/usr/bin/env python3
"""End to end: starts the real program under Xvfb in a scratch copy of tests/e2e/fixture, clicks its buttons
with xdotool and checks what a user sees and gets: the results file, the bars on the question panels and in
the enlarged view (measured on screenshots), previous/next, deleting the answer files with Enter and Esc into
the desktop's trash, a tally after it that keeps the results file, and the answer files put back from the trash.
Then, on a copy whose survey definition and one answer file were saved as UTF-8: a box after start-up, before
the window, that offers to convert the definition (declined, then accepted on a second start), and one after
the tally, whose results file holds every file's bytes as they are. Last, the window's own menu, the guide on
F1, the print dialog, the report saved as a PDF, the tally saved as an Excel workbook, the
cross table dialog and the total with a second folder saved as a PDF; after each save, the copy and the
deleting, the brief sign over the window, also once the window has been activated again.

Usage: e2e_test.py PATH_TO_BINARY
Exit codes: 0 passed, 1 failed, 77 skipped (xvfb-run, xdotool or import missing).
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import urllib.parse

SKIP = 77
HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HERE, "fixture")
WINDOW_NAME = "Torivo 3\u3000集計の表示"
GUIDE_TITLE = "Torivo 3 の使い方"
CONFIRM_CAPTION = "確認"
APP_TITLE = "Torivo 3 集計用紙"
RESULTS = "集計結果.csv"
REPORT = "集計レポート.pdf"
PRINT_TITLE = "印刷"
SAVE_TITLE = "PDFに保存"
CROSS_TITLE = "クロス集計"
COMBINE_PICKER_TITLE = "合わせるフォルダーを選択"
COMBINED_REPORT = "合計レポート.pdf"
COMBINED_HEADING = "合計（2 フォルダー）"
WORKBOOK = "集計表.xlsx"
SAVE_WORKBOOK_TITLE = "Excelに保存"
WORKBOOK_SHEETS = ["集計", "回答者", "自由記述"]
SYSTEM_PYTHON = "/usr/bin/python3"  # Debian's python3-openpyxl lives in the system interpreter's path
TIMEOUT = 10.0

# Button centres in window client coordinates (left + width / 2, top + height / 2).
BUTTON1 = (695 + 92, 51 + 20)  # アンケート集計
BUTTON2 = (903 + 41, 51 + 20)  # データの消去
BUTTON3 = (535 + 72, 51 + 20)  # １問ごと拡大表示 / 一覧表示
BUTTON4 = (375 + 32, 51 + 20)  # 前へ
BUTTON5 = (455 + 32, 51 + 20)  # 次へ
# The colour of a tooltip's face (Qt's palette), in which the brief sign after a command is drawn.
SIGN_FACE = (255, 255, 220)
SIGN_WAIT = 1.5
# The window's own background, left of the question panels.
BACKGROUND = (3, 300)

BLUE, RED, LIME, FUCHSIA, AQUA = (0, 0, 255), (255, 0, 0), (0, 255, 0), (255, 0, 255), (0, 255, 255)
ROW_COLOURS = [BLUE, RED, LIME, FUCHSIA, AQUA]

# Question panels 1 to 8: group box left/top in the window; bar labels at (144, 32 + 16 r), 15 high.
PANELS = {1: (8, 96), 2: (8, 240), 3: (8, 384), 4: (8, 528)}
PANEL_WIDTH = 481
# The enlarged panel at (8, 104), 977 wide; its bars at (176, 152 + 96 (r - 1)), 35 high.
ENLARGED = (8, 104)
ENLARGED_WIDTH = 977
# The enlarged panel's caption "第N問目" sits on the group box's top edge.
CAPTION_BOX = (8, 104, 200, 40)


class Failure(Exception):
    pass


def run(*args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, **kwargs)


def wait_until(what, condition, timeout=TIMEOUT):
    """Polls condition() until it returns something true; fails with `what` after the timeout."""
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        try:
            last = condition()
        except subprocess.CalledProcessError as error:
            last = error
        if last and not isinstance(last, Exception):
            return last
        time.sleep(0.05)
    raise Failure(f"timed out waiting for {what} (last: {last!r})")


# --- X helpers ---------------------------------------------------------------------------------------

def visible_windows_of(pid):
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True)
    ids = [int(line) for line in result.stdout.split()]
    named = {}
    for window in ids:
        name = subprocess.run(["xdotool", "getwindowname", str(window)], capture_output=True)
        if name.returncode == 0:
            named[window] = name.stdout.decode("utf-8", "replace").rstrip("\n")
    return named


def window_named(pid, name):
    for window, title in visible_windows_of(pid).items():
        if title == name:
            return window
    return None


def click(window, point):
    run("xdotool", "mousemove", "--window", str(window), str(point[0]), str(point[1]), "click", "1")


def window_geometry(window):
    """The window's left, top, width and height on the screen."""
    shell = run("xdotool", "getwindowgeometry", "--shell", str(window)).stdout.decode()
    fields = dict(line.split("=", 1) for line in shell.split())
    return int(fields["X"]), int(fields["Y"]), int(fields["WIDTH"]), int(fields["HEIGHT"])


def check_sign(main, what):
    """The brief sign after `what` shows over the window. First the window is focused as a window manager
    activates it again when a dialog or box of its own closes (a tooltip would go at that moment); then the
    screen is looked at as a person would, for up to SIGN_WAIT seconds."""
    run("xdotool", "windowfocus", "--sync", str(main))
    left, top, width, height = window_geometry(main)

    def sign_on_screen():
        screen = Shot("root")
        face = 0
        for y in range(max(top, 0), min(top + height, screen.height), 2):
            row = screen.pixels[(y * screen.width + max(left, 0)) * 3:(y * screen.width + min(left + width, screen.width)) * 3]
            face += sum(1 for x in range(0, len(row), 6) if tuple(row[x:x + 3]) == SIGN_FACE)
        return face > 200  # a line of text's face, counted on every second pixel and row

    wait_until(f"the sign after {what} on the screen", sign_on_screen, timeout=SIGN_WAIT)
    print(f"the sign after {what} shows over the window")


class Shot:
    """A screenshot of one window as RGB rows (binary PPM from ImageMagick's import)."""

    last = None  # the bytes of the latest screenshot, kept to be saved when a check fails

    def __init__(self, window):
        data = run("import", "-window", str(window), "-depth", "8", "ppm:-").stdout
        Shot.last = data
        fields, pos = [], 0
        while len(fields) < 4:  # magic, width, height, maxval; comments start with '#'
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos) + 1
                continue
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise Failure(f"unexpected screenshot format {fields}")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[pos + 1:]

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def run_length(self, x, y, colour):
        """Length of the run of `colour` pixels starting at (x, y) and going right."""
        n = 0
        while x + n < self.width and self.at(x + n, y) == colour:
            n += 1
        return n

    def region(self, box):
        left, top, width, height = box
        return b"".join(self.pixels[((top + y) * self.width + left) * 3:((top + y) * self.width + left + width) * 3]
                        for y in range(height))


def panel_bar(shot, panel, row):
    left, top = PANELS[panel]
    return shot.run_length(left + 144, top + 32 + 16 * row + 7, ROW_COLOURS[row - 1])


def enlarged_bar(shot, row):
    left, top = ENLARGED
    return shot.run_length(left + 176, top + 152 + 96 * (row - 1) + 17, ROW_COLOURS[row - 1])


def enlarged_bars(shot):
    return [enlarged_bar(shot, row) for row in range(1, 6)]


# --- the program under the X server ----------------------------------------------------------------------

def program_env(scratch=None):
    """The environment the program runs in: the X server at 96 dpi, without Qt's scaling; the user's data
    folder, and so the desktop's trash, in the scratch folder where one is given."""
    env = dict(os.environ)
    if scratch is not None:
        env["XDG_DATA_HOME"] = os.path.join(scratch, ".share")
    env["QT_QPA_PLATFORM"] = "xcb"
    env.pop("QT_SCALE_FACTOR", None)
    env["QT_ENABLE_HIGHDPI_SCALING"] = "0"
    return env


def stop(program):
    """Ends the program if it still runs and prints what it wrote on standard error (when piped)."""
    if program.poll() is None:
        program.send_signal(signal.SIGTERM)
        try:
            program.wait(timeout=5)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
    if program.stderr is not None:
        errors = program.stderr.read().decode("utf-8", "replace").strip()
        if errors:
            print("program's stderr:\n" + errors)


def missing_tools():
    """The message that skips the test when a tool it drives the X server with is missing, else None."""
    missing = [tool for tool in ("xvfb-run", "xdotool", "import") if shutil.which(tool) is None]
    if missing:
        return "SKIP: end-to-end test needs " + ", ".join(missing) + " (Debian packages xvfb, xdotool, imagemagick)"
    return None


def rerun_in_own_x_server(script, *args):
    """Runs `script` again inside a fresh X server of its own and gives its exit code; None when this
    process already runs inside it."""
    if os.environ.get("TORIVO_E2E_DISPLAY") == "1":
        return None
    env = dict(os.environ, TORIVO_E2E_DISPLAY="1")
    # -noreset: the server would reset each time its last client leaves (between two scenarios), and a
    # program started in that moment could not connect.
    command = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset",
               sys.executable, os.path.abspath(script), *args]
    return subprocess.run(command, env=env).returncode


def save_last_shot():
    if Shot.last is not None:
        saved = os.path.join(tempfile.gettempdir(), "torivo-e2e-failure.ppm")
        with open(saved, "wb") as f:
            f.write(Shot.last)
        print(f"latest screenshot: {saved}")


# --- the scenario ------------------------------------------------------------------------------------

def expected_results(respondents):
    lines = ["質問,,朝ごはんを食べましたか？,,,好きな果物は？,,,,ひとことどうぞ,毎日の読書時間は？,,",
             "コンピュータ名,氏名等,はい,いいえ,ときどき,りんご,みかん,ぶどう,もも,,60分,10分,"]
    if respondents:
        lines += ["PC-01,山田 太郎,1,0,0,1,1,0,0,元気です,1,0,",
                  "PC-02,佐藤 花子,0,1,0,1,0,1,0,,0,1,",
                  "PC-03,鈴木 一郎,1,0,0,0,0,0,1,ねむい,59,1,"]
    return "".join(line + "\r\n" for line in lines).encode("cp932")


def restore_from_trash(trash, data, answers):
    """Moves every file of the trash back to where its .trashinfo says it came from; checks that these are
    exactly the answer files of `data`."""
    restored = []
    for record in sorted(os.listdir(os.path.join(trash, "info"))):
        with open(os.path.join(trash, "info", record), "rb") as f:
            lines = f.read().decode("utf-8").splitlines()
        check(lines[0] == "[Trash Info]", f"{record}: no [Trash Info] group")
        fields = dict(line.split("=", 1) for line in lines[1:] if "=" in line)
        original = urllib.parse.unquote(fields.get("Path", ""))
        check(os.path.dirname(original) == os.path.realpath(data), f"{record}: came from {original!r}")
        check(len(fields.get("DeletionDate", "")) == 19, f"{record}: deletion date {fields.get('DeletionDate')!r}")
        os.rename(os.path.join(trash, "files", record[:-len(".trashinfo")]), original)
        os.remove(os.path.join(trash, "info", record))
        restored.append(os.path.basename(original))
    check(sorted(restored) == sorted(answers), f"the trash held {restored}, expected {answers}")


def workbook_sheets(path):
    """The sheet names of the workbook at `path` as openpyxl reads them, from this interpreter or the
    system's; None when neither has openpyxl."""
    reader = "import sys, openpyxl; print('\\n'.join(openpyxl.load_workbook(sys.argv[1]).sheetnames))"
    for python in dict.fromkeys([sys.executable, SYSTEM_PYTHON]):
        if not os.path.exists(python):
            continue
        has = subprocess.run([python, "-c", "import openpyxl"], capture_output=True).returncode == 0
        if has:
            result = run(python, "-c", reader, path)
            return result.stdout.decode("utf-8").splitlines()
    return None


def check(condition, message):
    if not condition:
        raise Failure(message)


def scenario(binary, scratch):
    data = os.path.join(scratch, "data")
    results = os.path.join(scratch, RESULTS)
    # A symbolic link that looks like an answer file: never listed, never followed.
    with open(os.path.join(scratch, "outside.ans"), "wb") as f:
        f.write(b"outside\r\n")
    os.symlink(os.path.join(scratch, "outside.ans"), os.path.join(data, "link.ans"))
    answers = ["a01.ans", "A02.ans", "b03.ans"]
    kept = ["data0.txt", "notes.txt", ".hidden.ans"]

    program = subprocess.Popen([binary], cwd=scratch, env=program_env(scratch), stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
    try:
        main = wait_until("the main window", lambda: program.poll() is None and window_named(program.pid, WINDOW_NAME))
        print(f"window {main} is up")

        # The overview before any tally: no bars yet.
        shot = wait_until("the question panels", lambda: (lambda s: s if s.at(PANELS[1][0] + 1, PANELS[1][1] + 30) ==
                                                           (255, 255, 255) else None)(Shot(main)))
        check(panel_bar(shot, 1, 1) == 0, "a bar shows before the first tally")

        # アンケート集計: the results file, then 8 px per unit on the panels, cut at the panel's edge.
        click(main, BUTTON1)
        wait_until("the results file", lambda: os.path.exists(results) and
                   open(results, "rb").read() == expected_results(True))
        print("results file after the tally is right")
        shot = wait_until("the bars of panel 1", lambda: (lambda s: s if panel_bar(s, 1, 1) == 16 else None)(Shot(main)))
        bars = {(1, 1): 16, (1, 2): 8, (1, 3): 0, (2, 1): 16, (2, 2): 8, (2, 3): 8, (2, 4): 8, (4, 2): 16}
        for (panel, row), length in bars.items():
            measured = panel_bar(shot, panel, row)
            check(measured == length, f"panel {panel} row {row}: bar of {measured} px, expected {length}")
        cut = panel_bar(shot, 4, 1)
        right_edge = PANELS[4][0] + PANEL_WIDTH - (PANELS[4][0] + 144)
        check(right_edge - 4 <= cut <= right_edge, f"panel 4 row 1: a count of 60 gives {cut} px, expected the "
                                                   f"bar cut at the panel's edge ({right_edge} px)")
        print("bars on the question panels are right")

        # １問ごと拡大表示: question 1 in large type, 18 px per unit.
        click(main, BUTTON3)
        shot = wait_until("the enlarged view", lambda: (lambda s: s if enlarged_bar(s, 1) == 36 else None)(Shot(main)))
        check(enlarged_bars(shot) == [36, 18, 0, 0, 0], f"question 1 enlarged: bars {enlarged_bars(shot)}")
        caption_q1 = shot.region(CAPTION_BOX)

        # 次へ: question 2 (four counted choices), then the free-text question 3 (the list covers the rows),
        # then question 4 with its long bar cut at the enlarged panel's edge.
        click(main, BUTTON5)
        shot = wait_until("question 2", lambda: (lambda s: s if enlarged_bars(s) == [36, 18, 18, 18, 0] else None)(Shot(main)))
        check(shot.region(CAPTION_BOX) != caption_q1, "the caption did not change from question 1 to 2")
        click(main, BUTTON5)
        shot = wait_until("question 3", lambda: (lambda s: s if enlarged_bars(s) == [0, 0, 0, 0, 0] else None)(Shot(main)))
        click(main, BUTTON5)
        enlarged_edge = ENLARGED_WIDTH - 176
        shot = wait_until("question 4", lambda: (lambda s: s if enlarged_bar(s, 1) > 700 else None)(Shot(main)))
        cut = enlarged_bar(shot, 1)
        check(enlarged_edge - 6 <= cut <= enlarged_edge, f"question 4 enlarged: a count of 60 gives {cut} px, "
                                                         f"expected the bar cut at the panel's edge ({enlarged_edge} px)")
        check(enlarged_bar(shot, 2) == 36, f"question 4 row 2: {enlarged_bar(shot, 2)} px")
        # 次へ on the last question stays there: one 前へ then reaches question 3.
        click(main, BUTTON5)
        click(main, BUTTON4)
        wait_until("question 3 again", lambda: enlarged_bars(Shot(main)) == [0, 0, 0, 0, 0])
        click(main, BUTTON4)
        click(main, BUTTON4)
        shot = wait_until("question 1 again", lambda: (lambda s: s if enlarged_bars(s) == [36, 18, 0, 0, 0] else None)(Shot(main)))
        check(shot.region(CAPTION_BOX) == caption_q1, "the caption of question 1 differs after 前へ")
        # 前へ on the first question stays there: one 次へ then reaches question 2.
        click(main, BUTTON4)
        click(main, BUTTON5)
        wait_until("question 2 again", lambda: enlarged_bars(Shot(main)) == [36, 18, 18, 18, 0])
        click(main, BUTTON4)
        wait_until("question 1 once more", lambda: enlarged_bars(Shot(main)) == [36, 18, 0, 0, 0])
        print("previous/next in the enlarged view are right")

        # データの消去, answered with Esc: nothing goes.
        def confirmation():
            return window_named(program.pid, CONFIRM_CAPTION)

        click(main, BUTTON2)
        box = wait_until("the confirmation box", confirmation)
        run("xdotool", "windowfocus", "--sync", str(box))
        run("xdotool", "key", "Escape")
        wait_until("the box to close after Esc", lambda: confirmation() is None)
        # The next box opens only after the first command has ended.
        click(main, BUTTON2)
        box = wait_until("the confirmation box again", confirmation)
        for name in answers + kept:
            check(os.path.exists(os.path.join(data, name)), f"Esc deleted {name}")

        # Enter answers Yes: the answer files go, everything else stays.
        run("xdotool", "windowfocus", "--sync", str(box))
        run("xdotool", "key", "Return")
        wait_until("the answer files to go", lambda: not any(os.path.exists(os.path.join(data, n)) for n in answers))
        for name in kept:
            check(os.path.exists(os.path.join(data, name)), f"Enter deleted {name}")
        check(os.path.islink(os.path.join(data, "link.ans")), "the symbolic link was deleted")
        check(open(os.path.join(scratch, "outside.ans"), "rb").read() == b"outside\r\n", "the link's target changed")
        check(open(results, "rb").read() == expected_results(True), "the results file changed on deleting")
        wait_until("the confirmation box to close", lambda: confirmation() is None)
        check_sign(main, "データの消去")
        print("deleting the answer files is right")

        # A tally now finds no files: the results file stays as it was, and one box says so; the enlarged
        # view is redrawn without bars.
        click(main, BUTTON1)
        box = wait_until("the box that the results file was kept", lambda: window_named(program.pid, APP_TITLE))
        check(open(results, "rb").read() == expected_results(True), "the tally after deleting changed the results file")
        run("xdotool", "windowfocus", "--sync", str(box))
        run("xdotool", "key", "Return")
        wait_until("the box to close", lambda: window_named(program.pid, APP_TITLE) is None)
        wait_until("the enlarged view redrawn", lambda: enlarged_bars(Shot(main)) == [0, 0, 0, 0, 0])
        click(main, BUTTON3)
        wait_until("the overview without bars", lambda: (lambda s: panel_bar(s, 1, 1) == 0 and
                                                         s.at(PANELS[1][0] + 1, PANELS[1][1] + 30) == (255, 255, 255))(Shot(main)))
        print("a tally after deleting keeps the results file")

        # The answer files lie in the desktop's trash, each with its record: put back from there as a file
        # manager does, a tally gives the same results again.
        restore_from_trash(os.path.join(scratch, ".share", "Trash"), data, answers)
        click(main, BUTTON1)
        wait_until("the bars of the restored answers", lambda: panel_bar(Shot(main), 1, 1) == 16)
        check(open(results, "rb").read() == expected_results(True), "the restored answers give other results")
        print("the answer files come back from the trash")
        check(program.poll() is None, "the program ended by itself")
    finally:
        stop(program)


def folder_without_survey(binary, scratch):
    """From a terminal, a folder without a survey is named on standard error, and no window opens."""
    empty = os.path.join(scratch, "empty")
    os.mkdir(empty)
    result = subprocess.run([binary, empty], capture_output=True, env=program_env(), timeout=TIMEOUT)
    expected = f"torivo3-syuukei: '{empty}' holds no survey: data/data0.txt: No such file or directory\n"
    check(result.returncode == 2, f"a folder without a survey ended with {result.returncode}")
    check(result.stderr.decode() == expected, f"a folder without a survey said {result.stderr!r}")
    os.rmdir(empty)
    print("a folder without a survey is named on the terminal")


def utf8_scenario(binary, scratch):
    """The definition and a01.ans saved as UTF-8: each is told of in a box, the definition's offering to
    convert it, which is declined; nothing else changes."""
    data = os.path.join(scratch, "data")
    for name in ("data0.txt", "a01.ans"):
        path = os.path.join(data, name)
        with open(path, "rb") as f:
            text = f.read().decode("cp932")
        with open(path, "wb") as f:
            f.write(text.encode("utf-8"))
    results = os.path.join(scratch, RESULTS)
    # The questions and choices come from the definition and the first row from a01.ans: UTF-8 bytes, as
    # read; the header lines' first fields are the program's own.
    lines = expected_results(True).decode("cp932").split("\r\n")[:-1]
    own = ["質問,,", "コンピュータ名,氏名等,"]
    expected = b"".join(own[n].encode("cp932") + line[len(own[n]):].encode("utf-8") + b"\r\n" for n, line in
                        enumerate(lines[:2]))
    expected += (lines[2] + "\r\n").encode("utf-8")
    expected += b"".join((line + "\r\n").encode("cp932") for line in lines[3:])

    program = subprocess.Popen([binary], cwd=scratch, env=program_env(scratch), stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
    try:
        def notice():
            return window_named(program.pid, APP_TITLE)

        def offer():
            return window_named(program.pid, CONFIRM_CAPTION)

        # Start-up: the box, which offers to convert the definition, comes before the window; Esc answers No.
        box = wait_until("the box about the definition", lambda: program.poll() is None and offer())
        check(window_named(program.pid, WINDOW_NAME) is None, "the window opened before the box was closed")
        run("xdotool", "windowfocus", "--sync", str(box))
        run("xdotool", "key", "Escape")
        main = wait_until("the main window", lambda: window_named(program.pid, WINDOW_NAME))
        check(notice() is None and offer() is None, "a second box after start-up")
        check(not os.path.exists(os.path.join(data, "data0.txt.bak")), "the definition was converted on No")
        # A click before the window is drawn may be lost.
        wait_until("the question panels", lambda: Shot(main).at(PANELS[1][0] + 1, PANELS[1][1] + 30) == (255, 255, 255))
        print("a definition saved as UTF-8 is told of before the window opens")

        # The tally writes the results file as always, then tells of a01.ans in a box.
        click(main, BUTTON1)
        box = wait_until("the box about the answer files", notice)
        check(open(results, "rb").read() == expected, "the results file differs from the files' bytes")
        run("xdotool", "windowfocus", "--sync", str(box))
        run("xdotool", "key", "Return")
        wait_until("the box to close", lambda: notice() is None)
        check(program.poll() is None, "the program ended by itself")
        print("an answer file saved as UTF-8 is told of after the tally")
    finally:
        stop(program)

    # Started again, Enter answers Yes: the definition is rewritten in Shift_JIS, the file before kept, and
    # the window opens with it read anew.
    definition = os.path.join(data, "data0.txt")
    with open(definition, "rb") as f:
        utf8 = f.read()
    program = subprocess.Popen([binary], cwd=scratch, env=program_env(scratch), stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
    try:
        box = wait_until("the offer to convert", lambda: program.poll() is None and offer())
        run("xdotool", "windowfocus", "--sync", str(box))
        run("xdotool", "key", "Return")
        wait_until("the main window", lambda: window_named(program.pid, WINDOW_NAME))
        check(open(definition, "rb").read() == utf8.decode("utf-8").encode("cp932"), "the definition was not converted")
        check(open(definition + ".bak", "rb").read() == utf8, "the backup differs from the file before")
        check(notice() is None and offer() is None, "a box after the conversion")
        print("a definition saved as UTF-8 is converted on Yes")
    finally:
        stop(program)


def report_scenario(binary, scratch):
    """The window's own menu: a right click on the background opens it; after a tally Ctrl+P opens the print
    dialog (cancelled here), Ctrl+S the save dialog, whose proposed name, accepted, gets a PDF of the
    report beside the results file, and Ctrl+E the workbook's save dialog, whose proposed name, accepted,
    gets the workbook there. Last, its ほかのフォルダーと合わせる… totals the window's folder with a copy of it
    typed into the folder picker, and PDFに保存… saves the total beside the results file."""
    report = os.path.join(scratch, REPORT)
    workbook = os.path.join(scratch, WORKBOOK)
    with open(os.path.join(scratch, "data", "data0.txt"), "rb") as f:
        title = f.read().decode("cp932").splitlines()[0]
    program = subprocess.Popen([binary], cwd=scratch, env=program_env(scratch), stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
    try:
        main = wait_until("the main window", lambda: program.poll() is None and window_named(program.pid, WINDOW_NAME))
        wait_until("the question panels", lambda: Shot(main).at(PANELS[1][0] + 1, PANELS[1][1] + 30) == (255, 255, 255))

        def others():
            return [window for window in visible_windows_of(program.pid) if window != main]

        run("xdotool", "mousemove", "--window", str(main), str(BACKGROUND[0]), str(BACKGROUND[1]), "click", "3")
        wait_until("the menu", others)
        run("xdotool", "key", "Escape")
        wait_until("the menu to close", lambda: not others())
        print("a right click on the background opens the menu")

        # F1 before any tally, the menu's items greyed out: the guide over the window; Esc closes it.
        run("xdotool", "windowfocus", "--sync", str(main))
        run("xdotool", "key", "F1")
        guide = wait_until("the guide", lambda: window_named(program.pid, GUIDE_TITLE))
        run("xdotool", "windowfocus", "--sync", str(guide))
        run("xdotool", "key", "Escape")
        wait_until("the guide to close", lambda: window_named(program.pid, GUIDE_TITLE) is None)
        print("F1 opens the guide and Esc closes it")

        click(main, BUTTON1)
        wait_until("the results file", lambda: os.path.exists(os.path.join(scratch, RESULTS)))
        wait_until("the bars of panel 1", lambda: panel_bar(Shot(main), 1, 1) == 16)

        def dialog(name):
            return lambda: window_named(program.pid, name)

        run("xdotool", "windowfocus", "--sync", str(main))
        run("xdotool", "key", "ctrl+p")
        box = wait_until("the print dialog", dialog(PRINT_TITLE))
        run("xdotool", "windowfocus", "--sync", str(box))
        run("xdotool", "key", "Escape")
        wait_until("the print dialog to close", lambda: dialog(PRINT_TITLE)() is None)
        print("Ctrl+P opens the print dialog")

        run("xdotool", "windowfocus", "--sync", str(main))
        run("xdotool", "key", "ctrl+s")
        box = wait_until("the save dialog", dialog(SAVE_TITLE))
        run("xdotool", "windowfocus", "--sync", str(box))
        run("xdotool", "key", "Return")
        wait_until("the report", lambda: os.path.exists(report))
        wait_until("the save dialog to close", lambda: dialog(SAVE_TITLE)() is None)
        text = run("pdftotext", "-enc", "UTF-8", report, "-").stdout.decode("utf-8")
        check(title in text, f"the report does not name the survey {title!r}: {text[:200]!r}")
        check(program.poll() is None, "the program ended by itself")
        check_sign(main, "PDFに保存…")
        print("Ctrl+S saves the report as a PDF beside the results file")

        run("xdotool", "windowfocus", "--sync", str(main))
        run("xdotool", "key", "ctrl+e")
        box = wait_until("the workbook's save dialog", dialog(SAVE_WORKBOOK_TITLE))
        run("xdotool", "windowfocus", "--sync", str(box))
        run("xdotool", "key", "Return")
        wait_until("the workbook", lambda: os.path.exists(workbook))
        wait_until("the workbook's save dialog to close", lambda: dialog(SAVE_WORKBOOK_TITLE)() is None)
        check(program.poll() is None, "the program ended by itself")
        sheets = workbook_sheets(workbook)
        check(sheets is not None, "the workbook cannot be read back: python3-openpyxl is not installed")
        check(sheets == WORKBOOK_SHEETS, f"the workbook's sheets are {sheets}, not {WORKBOOK_SHEETS}")
        check_sign(main, "Excelに保存…")
        print("Ctrl+E saves the tally as an Excel workbook beside the results file")

        run("xdotool", "windowfocus", "--sync", str(main))
        run("xdotool", "key", "ctrl+shift+c")
        check_sign(main, "画面をコピー")
        # The menu's fifth item (fifth from the end, before the serving, the following and アンケートを編集…)
        # opens the cross table dialog; Escape closes it, as its close button does.
        run("xdotool", "mousemove", "--window", str(main), str(BACKGROUND[0]), str(BACKGROUND[1]), "click", "3")
        wait_until("the menu", others)
        run("xdotool", "key", "Up", "Up", "Up", "Up", "Up", "Return")
        box = wait_until("the cross table dialog", dialog(CROSS_TITLE))
        run("xdotool", "windowfocus", "--sync", str(box))
        run("xdotool", "key", "Escape")
        wait_until("the cross table dialog to close", lambda: dialog(CROSS_TITLE)() is None)
        check(program.poll() is None, "the program ended by itself")
        print("the menu's クロス集計… opens the cross table dialog")

        # The sixth item (fourth from the end): a second folder, typed into the picker's name field, then
        # PDFに保存… (the question's second button, one Tab from the default) and the save dialog's proposed name.
        second = os.path.join(scratch, "class2")
        shutil.copytree(FIXTURE, second, symlinks=True)
        combined = os.path.join(scratch, COMBINED_REPORT)
        run("xdotool", "windowfocus", "--sync", str(main))
        run("xdotool", "mousemove", "--window", str(main), str(BACKGROUND[0]), str(BACKGROUND[1] + 10), "click", "3")
        wait_until("the menu", others)
        run("xdotool", "key", "Up", "Up", "Up", "Up", "Return")
        box = wait_until("the folder picker", dialog(COMBINE_PICKER_TITLE))
        run("xdotool", "windowfocus", "--sync", str(box))
        run("xdotool", "type", "--delay", "20", second)
        run("xdotool", "key", "Return")
        box = wait_until("the question", dialog(CONFIRM_CAPTION))
        run("xdotool", "windowfocus", "--sync", str(box))
        run("xdotool", "key", "Tab", "space")
        box = wait_until("the save dialog", dialog(SAVE_TITLE))
        run("xdotool", "windowfocus", "--sync", str(box))
        run("xdotool", "key", "Return")
        wait_until("the total's report", lambda: os.path.exists(combined))
        wait_until("the save dialog to close", lambda: dialog(SAVE_TITLE)() is None)
        check(os.path.exists(os.path.join(second, RESULTS)), "the second folder's tally wrote no results file")
        text = run("pdftotext", "-enc", "UTF-8", combined, "-").stdout.decode("utf-8")
        check(COMBINED_HEADING in text, f"the total's report has no {COMBINED_HEADING!r}: {text[:200]!r}")
        check(program.poll() is None, "the program ended by itself")
        check_sign(main, "the total's PDFに保存…")
        print("the menu's ほかのフォルダーと合わせる… saves the total with a second folder as a PDF")

        # Following the folder (Ctrl+L): an answer file copied in, and one renamed in, each reach the results
        # file the tally writes, with no click.
        results = os.path.join(scratch, RESULTS)
        data = os.path.join(scratch, "data")

        def rows():
            with open(results, "rb") as f:
                return f.read().count(b"\n")

        run("xdotool", "windowfocus", "--sync", str(main))
        run("xdotool", "key", "ctrl+l")
        check_sign(main, "回答が届くたびに集計する")
        time.sleep(1)  # the tally of turning it on
        before = rows()
        sample = sorted(name for name in os.listdir(data) if name.lower().endswith(".ans"))[0]
        shutil.copyfile(os.path.join(data, sample), os.path.join(data, "zz-copied.ans"))
        wait_until("the copied answer's tally", lambda: rows() == before + 1)
        shutil.copyfile(os.path.join(data, sample), os.path.join(scratch, "moved.ans"))
        os.rename(os.path.join(scratch, "moved.ans"), os.path.join(data, "zz-moved.ans"))
        wait_until("the renamed answer's tally", lambda: rows() == before + 2)
        check(program.poll() is None, "the program ended by itself")
        print("回答が届くたびに集計する follows answers copied and renamed into the folder")
    finally:
        stop(program)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    binary = os.path.abspath(sys.argv[1])
    skip = missing_tools()
    if skip:
        print(skip)
        return SKIP
    rerun = rerun_in_own_x_server(__file__, binary)
    if rerun is not None:
        return rerun

    def on_the_fixture(binary, scratch):
        folder_without_survey(binary, scratch)
        shutil.copytree(FIXTURE, scratch, dirs_exist_ok=True, symlinks=True)
        scenario(binary, scratch)

    def on_a_utf8_copy(binary, scratch):
        shutil.copytree(FIXTURE, scratch, dirs_exist_ok=True, symlinks=True)
        utf8_scenario(binary, scratch)

    def on_a_copy_for_the_report(binary, scratch):
        shutil.copytree(FIXTURE, scratch, dirs_exist_ok=True, symlinks=True)
        report_scenario(binary, scratch)

    return (run_in_scratch("end-to-end test", on_the_fixture, binary) or
            run_in_scratch("end-to-end test of files saved as UTF-8", on_a_utf8_copy, binary) or
            run_in_scratch("end-to-end test of the report and the menu", on_a_copy_for_the_report, binary))


def run_in_scratch(what, scenario, binary):
    """Runs scenario(binary, scratch) in a scratch folder of its own, removed afterwards; gives the exit code."""
    started = time.monotonic()
    scratch = tempfile.mkdtemp(prefix="torivo-e2e-")
    try:
        scenario(binary, scratch)
    except Failure as failure:
        print(f"FAILED: {failure}")
        save_last_shot()
        return 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print(f"{what} passed in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
