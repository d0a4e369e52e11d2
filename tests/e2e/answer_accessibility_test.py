#!/usr/bin/env python3
"""A screen reader's view of the answering window: the real program with --answer on a copy of
examples/sample, under Xvfb and a D-Bus session of its own, its tree read through AT-SPI with pyatspi. Every
control is named by its visible label (a choice by its text, a question's text line by the question's
wording, 名前, 送信) and every question's group by its wording; a choice picked and 送信 pressed through their
AT-SPI actions leave one answer file.

Usage: answer_accessibility_test.py PATH_TO_BINARY
Exit codes: 0 passed, 1 failed, 77 skipped (xvfb-run, dbus-run-session, at-spi2-core or pyatspi missing).
"""
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import accessibility_test as a11y  # noqa: E402  (reading the tree and pressing through AT-SPI)
from e2e_test import Failure, run_in_scratch, stop  # noqa: E402

SAMPLE = os.path.join(HERE, "..", "..", "examples", "sample")
SESSION_MARK = "TORIVO_ANSWER_A11Y_SESSION"
WINDOW_NAME = "Torivo 3 回答"
QUESTIONS = ["給食はおいしいですか？", "好きなメニューをすべて選んでください。", "いちばん好きな給食を書いてください。",
             "給食の量はどうですか？", "給食についての意見・要望があれば書いてください。"]
RADIOS = ["とてもおいしい", "おいしい", "ふつう", "あまりおいしくない", "おいしくない", "多い", "ちょうどよい", "少ない"]
CHECKS = ["カレーライス", "あげパン", "ソフト麺", "焼き魚"]


def do_action(pid, name, role):
    """Does the first action of the control of that name and role; False when there is none yet."""
    import pyatspi
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or application.get_process_id() != pid:
            continue
        found = pyatspi.findDescendant(application, lambda n: n is not None and n.name == name and
                                       n.getRoleName() == role)
        if found is not None:
            found.queryAction().doAction(0)
            return True
    return False


def scenario(binary, scratch):
    survey = os.path.join(scratch, "survey")
    shutil.copytree(SAMPLE, survey)
    data = os.path.join(survey, "data")
    before = sorted(os.listdir(data))
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([binary, "--answer", survey], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
    try:
        rows = a11y.wait_until("the answering window in the tree",
                               lambda: [r for r in a11y.tree_of(program.pid) if r[2] == "送信"] and
                               a11y.tree_of(program.pid))
        named = {}
        for _, role, name, _ in rows:
            named.setdefault(role, []).append(name)
        checks = [
            ("radio buttons", named.get("radio button", []), RADIOS),
            ("check boxes", named.get("check box", []), CHECKS),
            ("text fields", named.get("text", []), [QUESTIONS[2], QUESTIONS[4], "名前"]),
            ("push buttons", named.get("push button", []), ["送信"]),
        ]
        for what, found, expected in checks:
            if found != expected:
                raise Failure(f"the {what} are read as {found}, not {expected}")
        groups = [name for name in QUESTIONS if a11y.children_of(rows, name)]
        if groups != QUESTIONS:
            raise Failure(f"questions read as groups: {groups}, expected {QUESTIONS}")
        if WINDOW_NAME not in [row[2] for row in rows]:
            raise Failure(f"no window named {WINDOW_NAME!r} in the tree")
        print("every control is read by its visible label, every question's group by its wording")

        a11y.wait_until("a pick of あげパン", lambda: do_action(program.pid, "あげパン", "check box"))
        a11y.wait_until("a press of 送信", lambda: do_action(program.pid, "送信", "push button"))
        new = a11y.wait_until("the answer file", lambda: [n for n in os.listdir(data) if n not in before])
        if len(new) != 1:
            raise Failure(f"one answer file expected, found {new}")
        lines = open(os.path.join(data, new[0]), "rb").read().split(b"\r\n")
        section = lines.index(b"[Q2C]")
        if lines[section + 1:section + 5] != [b"0", b"1", b"0", b"0"]:
            raise Failure(f"question 2's values: {lines[section + 1:section + 5]}")
        print("a choice picked and 送信 pressed through AT-SPI leave its answer file")
    finally:
        stop(program)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--read":
        a11y.read_tree(int(sys.argv[2]))
        return 0
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    binary = os.path.abspath(sys.argv[1])
    skip = a11y.missing_tools()
    python = a11y.python_with_pyatspi()
    if skip or python is None:
        print(skip or "SKIP: the accessibility test needs pyatspi (Debian package python3-pyatspi)")
        return a11y.SKIP
    code = a11y.rerun_in_own_session(__file__, binary, python, SESSION_MARK)
    if code is not None:
        return code
    return run_in_scratch("accessibility test of the answering window", scenario, binary)


if __name__ == "__main__":
    sys.exit(main())
