#!/usr/bin/env python3
"""The Debian package as a user gets it: installs it with apt-get, checks what lintian,
desktop-file-validate, appstreamcli and man say of it and the licence it states, runs the installed
program's command line without a display (its help in English, and in Japanese under a Japanese locale; a
tally written as an Excel workbook), checks the sample survey and the guide are installed read-only and the
sample tallies, then starts it under Xvfb the way the desktop does (the desktop entry's Exec line): from the
menu through the folder chooser (a typed path and Enter; the sample copied into the home folder; Cancel),
and from a file manager with a folder; and the answering window's entry beside it, with a folder.

Usage: package_test.py PATH_TO_DEB
Exit codes: 0 passed, 1 failed, 77 skipped (no root or sudo to install, or a tool missing).
Installs the package system-wide: meant for a throwaway machine (CI) or a developer's own one.
"""
import glob
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import e2e_test as e2e  # noqa: E402  (the helpers that drive the program under Xvfb)
from script_test import free_x11_display  # noqa: E402

PROGRAM = "/usr/bin/torivo3-syuukei"
DESKTOP_FILE = "/usr/share/applications/torivo3-syuukei.desktop"
ANSWER_DESKTOP_FILE = "/usr/share/applications/torivo3-syuukei-answer.desktop"
ANSWER_WINDOW_NAME = "Torivo 3 回答"
# The manual pages are read from the package: some images leave out manuals. man-db formats a page under
# man/ja as Japanese text, whatever the locale.
MAN_PAGE = "usr/share/man/man1/torivo3-syuukei.1.gz"
MAN_PAGE_JA = "usr/share/man/ja/man1/torivo3-syuukei.1.gz"
COPYRIGHT = "/usr/share/doc/torivo3-syuukei/copyright"
LICENSE = os.path.join(HERE, "..", "..", "LICENSE")
SAMPLE = "/usr/share/torivo3-syuukei/sample"
SAMPLE_SOURCE = os.path.join(HERE, "..", "..", "examples", "sample")
GUIDE = "/usr/share/doc/torivo3-syuukei/guide.html"
GUIDE_SOURCE = os.path.join(HERE, "..", "..", "resources", "guide.html")
SAMPLE_COPY_TITLE = "見本のアンケートのコピー先"
SAMPLE_COPY_NAME = "アンケート見本"
CHOOSER_TITLE = "アンケートのフォルダーを選択"
ERROR_BOX_CAPTION = "Torivo 3 集計用紙"
TITLE_BOX = (0, 0, 480, 30)  # the survey's title, Label1, at the window's top left
Failure, check, wait_until = e2e.Failure, e2e.check, e2e.wait_until


def sudo():
    return [] if os.geteuid() == 0 else ["sudo", "-n"]


def output(*command, env=None):
    result = subprocess.run(command, capture_output=True, env=env)
    return result.returncode, result.stdout.decode("utf-8", "replace"), result.stderr.decode("utf-8", "replace")


# --- the package and its files -----------------------------------------------------------------------

def install(deb):
    # --reinstall: the same version built anew must replace the one installed.
    command = sudo() + ["apt-get", "install", "-y", "--reinstall", "-o", "DPkg::Lock::Timeout=300", deb]
    result = subprocess.run(command, capture_output=True, env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
    check(result.returncode == 0, "apt-get install failed:\n" + result.stdout.decode() + result.stderr.decode())
    print(f"installed {os.path.basename(deb)}")


def check_package(deb):
    code, out, err = output("lintian", "--fail-on", "error", deb)
    tags = [line for line in out.splitlines() if re.match(r"^[EWIXOP]: ", line)]
    print("lintian:" + "".join("\n  " + tag for tag in tags) if tags else "lintian: nothing to report")
    check(code == 0 and not any(tag.startswith("E: ") for tag in tags), f"lintian reports errors:\n{out}{err}")

    code, depends, _ = output("dpkg-deb", "--field", deb, "Depends")
    for package in ("fonts-ipafont-gothic", "qt6-translations-l10n", "libqt6widgets6", "libqt6printsupport6", "libc6",
                    "libqrcodegencpp1"):
        check(re.search(rf"(^|, ){re.escape(package)}\b", depends), f"Depends lacks {package}: {depends}")
    # The workbook's library, whose package is named after its soname (libxlsxwriter4 in bookworm).
    check(re.search(r"(^|, )libxlsxwriter\d+\b", depends), f"Depends lacks libxlsxwriter: {depends}")
    # The server's library for --serve (libmicrohttpd12 in bookworm).
    check(re.search(r"(^|, )libmicrohttpd\d+\b", depends), f"Depends lacks libmicrohttpd: {depends}")

    for entry in (DESKTOP_FILE, ANSWER_DESKTOP_FILE):
        code, out, err = output("desktop-file-validate", entry)
        check(code == 0 and out + err == "", f"desktop-file-validate reports on {entry}:\n{out}{err}")
    tally_entry, answer_entry = desktop_keys(DESKTOP_FILE), desktop_keys(ANSWER_DESKTOP_FILE)
    check(answer_entry.get("Name") == ANSWER_WINDOW_NAME, f"the answering entry's name: {answer_entry}")
    check("--answer" in shlex.split(answer_entry.get("Exec", "")), f"the answering entry's Exec: {answer_entry}")
    check(answer_entry.get("Comment") and answer_entry["Comment"] != tally_entry.get("Comment"),
          "the answering entry needs a Comment of its own")
    for key in ("Icon", "MimeType"):
        check(answer_entry.get(key) == tally_entry.get(key), f"the entries' {key} differ: {answer_entry}")

    metainfo = glob.glob("/usr/share/metainfo/*.metainfo.xml")
    metainfo = [path for path in metainfo if "torivo3-syuukei.desktop" in open(path, encoding="utf-8").read()]
    check(len(metainfo) == 1, f"one AppStream file should launch the desktop entry: {metainfo}")
    code, out, err = output("appstreamcli", "validate", "--no-net", "--pedantic", metainfo[0])
    check(code == 0 and not re.search(r"^[EWIP]: ", out + err, re.M), f"appstreamcli reports:\n{out}{err}")
    check_licence(open(metainfo[0], encoding="utf-8").read())

    # The page as man shows it in a plain and in a UTF-8 terminal, and as lintian formats it.
    with tempfile.TemporaryDirectory() as unpacked:
        subprocess.run(["dpkg-deb", "--extract", deb, unpacked], check=True)
        page = os.path.join(unpacked, MAN_PAGE)
        for locale in ("C", "C.UTF-8"):
            env = {"PATH": os.environ["PATH"], "LC_ALL": locale, "MANWIDTH": "80"}
            code, out, err = output("man", "--warnings", "-l", page, env=env)
            check(code == 0 and err == "" and "torivo3-syuukei [OPTION]... [FOLDER]" in out,
                  f"man -l in the {locale} locale: exit {code}, warnings:\n{err}")
        page_ja = os.path.join(unpacked, MAN_PAGE_JA)
        code, out, err = output("man", "--warnings", "-l", page_ja,
                                env={"PATH": os.environ["PATH"], "LC_ALL": "C.UTF-8", "MANWIDTH": "80"})
        check(code == 0 and err == "" and "torivo3-syuukei [OPTION]... [FOLDER]" in out and "書式" in out,
              f"man -l of the Japanese page: exit {code}, warnings:\n{err}")
        for page in (page, page_ja):
            code, out, err = output("man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page,
                                    env={"PATH": os.environ["PATH"], "LC_ALL": "C.UTF-8"})
            check(code == 0 and err == "", f"man -Tutf8 warns on {page}:\n{err}")

    code, sections, _ = output("readelf", "--section-headers", PROGRAM)
    check(code == 0 and ".symtab" not in sections and ".debug_info" not in sections, "the program is not stripped")
    print("package checks passed: desktop entry, AppStream metadata, licence, manual pages, stripped program")


def desktop_keys(path):
    with open(path, encoding="utf-8") as f:
        return dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line and not line.startswith("#"))


def check_licence(metainfo):
    """MIT, stated in the machine-readable copyright file with the text of the sources' LICENSE, and in the
    AppStream metadata (whose own licence is CC0)."""
    copyright_file = open(COPYRIGHT, encoding="utf-8").read()
    check(copyright_file.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"),
          "the copyright file is not in the machine-readable format")
    check(re.search(r"^Files: \*\nCopyright: 2026 The Torivo 3 集計 developers\nLicense: MIT$", copyright_file, re.M),
          "the copyright file does not put every file under MIT")
    # The standalone licence paragraph: its lines indented by one space, " ." for an empty one.
    stated = copyright_file.split("\n\nLicense: MIT\n", 1)[-1].rstrip("\n").split("\n")
    stated = "\n".join("" if line == " ." else line[1:] for line in stated)
    licence = open(LICENSE, encoding="utf-8").read().rstrip("\n")
    check(licence.endswith("\n\n" + stated) and stated.startswith("Permission is hereby granted"),
          "the copyright file's licence text differs from LICENSE")
    check("<project_license>MIT</project_license>" in metainfo and
          "<metadata_license>CC0-1.0</metadata_license>" in metainfo, "the AppStream licences are not MIT and CC0")


def check_terminal():
    """The installed command line, without a display: no window can open, and none is needed; the window says
    so, and so does a display named that is not there. The help and the messages are in Japanese under a
    Japanese locale."""
    unset = ("DISPLAY", "WAYLAND_DISPLAY", "LC_ALL", "LC_MESSAGES", "LANG")
    env = {k: v for k, v in os.environ.items() if k not in unset}
    japanese = dict(env, LANG="ja_JP.UTF-8")
    no_display = {k: v for k, v in env.items() if k != "QT_QPA_PLATFORM"}
    hint = "Try 'torivo3-syuukei --help' for more information.\n"
    absent_display = f":{free_x11_display()}"
    cases = [
        (["--help"], env, 0, "Usage: torivo3-syuukei [OPTION]... [FOLDER]\n", None),
        (["--help"], japanese, 0, "使い方: torivo3-syuukei [OPTION]... [FOLDER]\n", None),
        (["--help"], dict(japanese, LC_ALL="C.UTF-8"), 0, "Usage: torivo3-syuukei [OPTION]... [FOLDER]\n", None),
        (["--version"], env, 0, "torivo3-syuukei ", None),
        (["--bogus"], env, 2, "", "torivo3-syuukei: unrecognized option '--bogus'\n" + hint),
        (["/tmp", "/"], env, 2, "", "torivo3-syuukei: extra operand '/': only one folder can be given\n" + hint),
        (["/nonexistent-survey"], env, 2, "",
         "torivo3-syuukei: cannot open folder '/nonexistent-survey': No such file or directory\n"),
        (["--tally", "/nonexistent-survey"], env, 1, "",
         "torivo3-syuukei: /nonexistent-survey: cannot open the folder: ファイルが見つかりません.\n"),
        (["--tally", "/nonexistent-survey"], japanese, 1, "",
         "torivo3-syuukei: /nonexistent-survey: フォルダーを開けません: ファイルが見つかりません.\n"),
        (["--bogus"], japanese, 2, "",
         "torivo3-syuukei: 認識できないオプション '--bogus' です\n詳しくは 'torivo3-syuukei --help' を実行して下さい。\n"),
        (["--json"], env, 2, "", "torivo3-syuukei: option '--json' needs --tally\n" + hint),
        ([], no_display, 1, "", "torivo3-syuukei: no display; use --tally to tally without a window\n"),
        ([], dict(no_display, DISPLAY=absent_display), 1, "",
         f"torivo3-syuukei: cannot open display '{absent_display}'; use --tally to tally without a window\n"),
    ]
    for arguments, locale, code, out, err in cases:
        result = subprocess.run([PROGRAM, *arguments], capture_output=True, env=locale, timeout=30)
        got_out, got_err = result.stdout.decode(), result.stderr.decode()
        what = f"{arguments} (LC_ALL={locale.get('LC_ALL')}, LANG={locale.get('LANG')})"
        check(result.returncode == code, f"{what}: exit {result.returncode}, expected {code}")
        check(got_out.startswith(out) and (out != "" or got_out == ""), f"{what}: stdout {got_out!r}")
        check(got_err == (err or ""), f"{what}: stderr {got_err!r}, expected {err!r}")
    print("the installed command line answers on the terminal without a display")


def check_workbook_from_terminal():
    """The installed program's tally from a script writes the workbook, without a display: the library it
    is written with came in with the package."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    scratch = tempfile.mkdtemp(prefix="torivo-package-xlsx-")
    try:
        shutil.copytree(e2e.FIXTURE, scratch, dirs_exist_ok=True, symlinks=True)
        workbook = os.path.join(scratch, e2e.WORKBOOK)
        result = subprocess.run([PROGRAM, "--tally", "--xlsx", workbook, scratch], capture_output=True, env=env,
                                timeout=60)
        check(result.returncode == 0, f"--tally --xlsx: exit {result.returncode}: {result.stderr.decode()}")
        check(os.path.exists(workbook), "--tally --xlsx wrote no workbook")
        sheets = e2e.workbook_sheets(workbook)
        check(sheets is not None, "the workbook cannot be read back: python3-openpyxl is not installed")
        check(sheets == e2e.WORKBOOK_SHEETS, f"the workbook's sheets are {sheets}")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print("the installed program's --tally --xlsx writes the workbook")


def check_read_only(path):
    """Owned by root and writable by no one else: what the package holds is never the user's to change."""
    info = os.lstat(path)
    check(info.st_uid == 0 and info.st_mode & 0o022 == 0, f"{path} is not read-only: {oct(info.st_mode)}")


def check_sample_and_guide():
    """The sample survey, answers and all, and the guide are installed as they are in the sources, read-only;
    the sample's definition parses and its answers tally, on a copy (the installed one is never written)."""
    def files_below(folder):
        found = {}
        for parent, folders, files in os.walk(folder):
            for name in folders + files:
                found[os.path.relpath(os.path.join(parent, name), folder)] = os.path.join(parent, name)
        return found
    source, installed = files_below(SAMPLE_SOURCE), files_below(SAMPLE)
    check(sorted(installed) == sorted(source), f"the installed sample holds {sorted(installed)}")
    check(any(name.endswith(".ans") for name in installed), "the installed sample holds no answers")
    check_read_only(SAMPLE)
    for name, path in installed.items():
        check_read_only(path)
        if os.path.isfile(source[name]):
            check(open(path, "rb").read() == open(source[name], "rb").read(), f"the installed sample's {name} differs")
    check_read_only(GUIDE)
    check(open(GUIDE, "rb").read() == open(GUIDE_SOURCE, "rb").read(), "the installed guide differs from the sources'")

    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    scratch = tempfile.mkdtemp(prefix="torivo-package-sample-")
    try:
        copy = os.path.join(scratch, "sample")
        shutil.copytree(SAMPLE, copy)
        result = subprocess.run([PROGRAM, "--tally", copy], capture_output=True, env=env, timeout=60)
        out = result.stdout.decode("utf-8", "replace")
        answers = sum(name.endswith(".ans") for name in installed)
        check(result.returncode == 0 and result.stderr == b"", f"--tally on the sample: exit {result.returncode}: "
              f"{result.stderr.decode('utf-8', 'replace')}")
        check(f"{answers}人のデータを集計しました" in out and "第1問目" in out, f"--tally on the sample printed:\n{out}")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    check(not os.path.exists(os.path.join(SAMPLE, e2e.RESULTS)), "a results file was written into the installed sample")
    print("the sample survey and the guide are installed read-only, and the sample tallies")


# --- started as the desktop starts it ----------------------------------------------------------------

def exec_line(folder=None, entry=DESKTOP_FILE):
    """The desktop entry's Exec line as a launcher expands it: %f is the folder, or nothing from the menu."""
    with open(entry, encoding="utf-8") as f:
        line = next(l.split("=", 1)[1].strip() for l in f if l.startswith("Exec="))
    command = []
    for word in shlex.split(line):
        if word == "%f":
            command += [folder] if folder is not None else []
        else:
            command.append(word.replace("%%", "%"))
    return command


class Desktop:
    """Folders for one run: survey/ and other/ (two surveys of different titles), an empty home folder where
    the chooser opens, and an empty folder the launcher starts the program in."""

    def __init__(self, scratch):
        self.scratch = scratch
        self.survey = os.path.join(scratch, "survey")
        self.other = os.path.join(scratch, "other")
        self.home = os.path.join(scratch, "home")
        self.launch_folder = os.path.join(scratch, "launcher")
        for folder in (self.survey, self.other):
            shutil.copytree(e2e.FIXTURE, folder, symlinks=True)
        definition = os.path.join(self.other, "data", "data0.txt")
        lines = open(definition, "rb").read().split(b"\r\n")
        lines[0] = "別のアンケート".encode("cp932")
        open(definition, "wb").write(b"\r\n".join(lines))
        os.makedirs(self.home)
        os.makedirs(self.launch_folder)

    def start(self, folder=None, entry=DESKTOP_FILE):
        env = dict(e2e.program_env(), HOME=self.home)
        return subprocess.Popen(exec_line(folder, entry), cwd=self.launch_folder, env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

    def results_folders(self):
        found = []
        for folder, _, files in os.walk(self.scratch):
            if e2e.RESULTS in files:
                found.append(os.path.relpath(folder, self.scratch))
        return found


def main_window(program):
    def shown():
        check(program.poll() is None, f"the program ended with {program.returncode} before its window showed")
        return e2e.window_named(program.pid, e2e.WINDOW_NAME)
    return wait_until("the main window", shown)


def survey_title(window):
    """The title's pixels once the window has painted it (dark text on the window's green) and two shots in
    a row agree: on a loaded machine a first shot can catch the window before its last paint, or another
    window still closing over it."""
    previous = [None]

    def painted():
        region = e2e.Shot(window).region(TITLE_BOX)
        settled = region == previous[0]
        previous[0] = region
        return region if settled and any(region[i] < 64 for i in range(0, len(region), 3)) else None
    return wait_until("the survey title", painted)


def tally_into(desktop, program, window):
    results = os.path.join(desktop.survey, e2e.RESULTS)
    e2e.click(window, e2e.BUTTON1)
    wait_until("the results file", lambda: os.path.exists(results) and
               open(results, "rb").read() == e2e.expected_results(True))
    check(desktop.results_folders() == ["survey"], f"results files in {desktop.results_folders()}")
    os.remove(results)


def ends_without_main_window(program, code):
    """Waits for the program to end with `code`, never having shown its main window."""
    def ended():
        check(e2e.window_named(program.pid, e2e.WINDOW_NAME) is None, "the main window opened")
        return program.poll() is not None
    wait_until("the program to end", ended)
    check(program.returncode == code, f"exit {program.returncode}, expected {code}")


def desktop_scenarios(scratch):
    desktop = Desktop(scratch)

    # A file manager's "Open With" on the survey's data folder: no chooser, the survey, a tally there.
    program = desktop.start(os.path.join(desktop.survey, "data"))
    try:
        window = main_window(program)
        check(e2e.window_named(program.pid, CHOOSER_TITLE) is None, "a chooser opened for a given folder")
        title = survey_title(window)
        tally_into(desktop, program, window)
    finally:
        e2e.stop(program)
    program = desktop.start(desktop.other)
    try:
        check(survey_title(main_window(program)) != title, "two surveys show the same title")
    finally:
        e2e.stop(program)
    print("a folder from the file manager opens its survey without the chooser")

    # The menu: the chooser, a typed path and Enter; then the same survey as from the file manager.
    program = desktop.start()
    try:
        chooser = wait_until("the folder chooser", lambda: program.poll() is None and
                             e2e.window_named(program.pid, CHOOSER_TITLE))
        e2e.run("xdotool", "windowfocus", "--sync", str(chooser))
        e2e.run("xdotool", "type", "--delay", "20", desktop.survey)
        e2e.run("xdotool", "key", "Return")
        wait_until("the chooser to close", lambda: e2e.window_named(program.pid, CHOOSER_TITLE) is None)
        window = main_window(program)
        check(survey_title(window) == title, "the survey picked in the chooser is not the one shown")
        tally_into(desktop, program, window)
    finally:
        e2e.stop(program)
    print("from the menu the chooser opens the survey typed into it")

    # The menu, then the chooser's sample button (Alt+M): the copy is proposed in the home folder, Enter takes
    # it, and the window opens on the copy, which a tally writes into; the installed sample stays as it is.
    program = desktop.start()
    copy = os.path.join(desktop.home, SAMPLE_COPY_NAME)
    try:
        chooser = wait_until("the folder chooser", lambda: program.poll() is None and
                             e2e.window_named(program.pid, CHOOSER_TITLE))
        e2e.run("xdotool", "windowfocus", "--sync", str(chooser))
        e2e.run("xdotool", "key", "alt+m")
        save = wait_until("the sample's save dialog", lambda: e2e.window_named(program.pid, SAMPLE_COPY_TITLE))
        e2e.run("xdotool", "windowfocus", "--sync", str(save))
        e2e.run("xdotool", "key", "Return")
        window = main_window(program)
        check(e2e.window_named(program.pid, CHOOSER_TITLE) is None, "the chooser is still open")
        definition = os.path.join("data", "data0.txt")
        check(open(os.path.join(copy, definition), "rb").read() == open(os.path.join(SAMPLE, definition), "rb").read(),
              "the copy's definition is not the sample's")
        survey_title(window)
        e2e.click(window, e2e.BUTTON1)
        wait_until("the results file of the copy", lambda: os.path.exists(os.path.join(copy, e2e.RESULTS)))
        check(not os.path.exists(os.path.join(SAMPLE, e2e.RESULTS)), "the installed sample was written")
    finally:
        e2e.stop(program)
        shutil.rmtree(copy, ignore_errors=True)
    print("from the menu the chooser copies the sample survey into the home folder and opens the copy")

    # The menu, then Cancel (Esc): the program ends without a window.
    program = desktop.start()
    try:
        chooser = wait_until("the folder chooser", lambda: e2e.window_named(program.pid, CHOOSER_TITLE))
        e2e.run("xdotool", "windowfocus", "--sync", str(chooser))
        e2e.run("xdotool", "key", "Escape")
        ends_without_main_window(program, 0)
    finally:
        e2e.stop(program)
    print("Cancel in the chooser ends the program without a window")

    # A folder that cannot be opened: a box names it; OK ends the program with exit 2.
    missing = os.path.join(scratch, "missing")
    program = desktop.start(missing)
    try:
        box = wait_until("the error box", lambda: program.poll() is None and
                         e2e.window_named(program.pid, ERROR_BOX_CAPTION))
        e2e.run("xdotool", "windowfocus", "--sync", str(box))
        e2e.run("xdotool", "key", "Return")
        ends_without_main_window(program, 2)
    finally:
        e2e.stop(program)
    check(desktop.results_folders() == [], f"results files in {desktop.results_folders()}")
    print("a folder that cannot be opened is reported in a box, and no window opens")

    # The answering entry with a folder from the file manager: the answering window, no chooser.
    program = desktop.start(desktop.survey, ANSWER_DESKTOP_FILE)
    try:
        wait_until("the answering window", lambda: program.poll() is None and
                   e2e.window_named(program.pid, ANSWER_WINDOW_NAME))
        check(e2e.window_named(program.pid, CHOOSER_TITLE) is None, "a chooser opened for a given folder")
        check(e2e.window_named(program.pid, e2e.WINDOW_NAME) is None, "the tally window opened for answering")
    finally:
        e2e.stop(program)
    print("the answering entry opens the answering window on the folder given")


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "--in-x-server":
        scratch = tempfile.mkdtemp(prefix="torivo-package-")
        try:
            desktop_scenarios(scratch)
        except Failure as failure:
            print(f"FAILED: {failure}")
            e2e.save_last_shot()
            return 1
        finally:
            shutil.rmtree(scratch, ignore_errors=True)
        return 0
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    deb = os.path.abspath(sys.argv[1])
    if os.geteuid() != 0 and subprocess.run(["sudo", "-n", "true"], capture_output=True).returncode != 0:
        print("SKIP: installing the package needs root or sudo without a password")
        return e2e.SKIP
    skip = e2e.missing_tools()
    if skip:
        print(skip)
        return e2e.SKIP
    started = time.monotonic()
    try:
        install(deb)
        check_package(deb)
        check_terminal()
        check_workbook_from_terminal()
        check_sample_and_guide()
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    code = e2e.rerun_in_own_x_server(__file__, "--in-x-server")
    if code == 0:
        print(f"package test passed in {time.monotonic() - started:.1f} s")
    return code


if __name__ == "__main__":
    sys.exit(main())
