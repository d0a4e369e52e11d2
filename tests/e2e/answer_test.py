#!/usr/bin/env python3
"""End to end: the answering window. Starts the real program with --answer under Xvfb on a scratch copy of
examples/sample, fills the form of two pupils one after the other with the keyboard alone (xdotool: Space
and the arrows pick, Tab moves on, Enter on the send button sends), and checks that each left one new answer
file in the data folder and that the program's --tally of the folder counts both with the sample's own. Before that, in a folder
without a survey: the tally window's error box, and the program ends without a window.

Usage: answer_test.py PATH_TO_BINARY
Exit codes: 0 passed, 1 failed, 77 skipped (xvfb-run, xdotool or import missing).
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import e2e_test as e2e  # noqa: E402  (the helpers that drive the program under Xvfb)

SAMPLE = os.path.join(HERE, "..", "..", "examples", "sample")
ANSWER_WINDOW_NAME = "Torivo 3 回答"
SAMPLE_RESPONDENTS = 8
Failure, check, wait_until = e2e.Failure, e2e.check, e2e.wait_until


def keys(*names):
    e2e.run("xdotool", "key", "--delay", "40", *names)


def type_text(text):
    e2e.run("xdotool", "type", "--delay", "40", text)


def answer_files(data):
    return sorted(name for name in os.listdir(data) if name.lower().endswith(".ans"))


def send_and_wait(data, before):
    """Enter on the send button; the new answer file once it is there."""
    keys("Return")
    new = wait_until("the new answer file", lambda: [n for n in answer_files(data) if n not in before])
    check(len(new) == 1, f"one answer file per pupil, found {new}")
    return open(os.path.join(data, new[0]), "rb").read()


def first_pupil():
    # The sample: 1 one choice of five, 2 several of four, 3 a text, 4 one choice of three, 5 a text.
    keys("space", "Down")                      # 1: おいしい
    keys("Tab", "space", "Tab", "Tab", "space")  # 2: カレーライス, ソフト麺
    keys("Tab", "Tab")
    type_text("curry")                         # 3
    keys("Tab", "space")                       # 4: 多い
    keys("Tab")
    type_text("more please")                   # 5
    keys("Tab")
    type_text("佐藤")                          # name
    keys("Return")                             # Enter in a field sends nothing
    keys("Tab")                                # to 送信


def second_pupil():
    # No name: an anonymous answer; question 1 only, with the arrows.
    keys("space", "Down", "Down", "Down")      # 1: あまりおいしくない
    for _ in range(4 + 1 + 1 + 1 + 1 + 1):     # past 2's four boxes, 3, 4, 5 and the name to 送信
        keys("Tab")


def no_survey(binary, scratch):
    empty = os.path.join(scratch, "empty")
    os.makedirs(empty)
    program = subprocess.Popen([binary, "--answer"], cwd=empty, env=e2e.program_env(scratch),
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        box = wait_until("the error box", lambda: program.poll() is None and
                         e2e.window_named(program.pid, e2e.APP_TITLE))
        check(e2e.window_named(program.pid, ANSWER_WINDOW_NAME) is None, "the answering window opened")
        e2e.run("xdotool", "windowfocus", "--sync", str(box))
        keys("Return")
        wait_until("the program to end", lambda: program.poll() is not None)
        check(program.returncode == 1, f"exit {program.returncode} after the error box, expected 1")
    finally:
        e2e.stop(program)
    print("without a survey the error box tells so and the program ends")


def scenario(binary, scratch):
    no_survey(binary, scratch)
    survey = os.path.join(scratch, "survey")
    shutil.copytree(SAMPLE, survey)
    data = os.path.join(survey, "data")
    program = subprocess.Popen([binary, "--answer", survey], env=e2e.program_env(scratch),
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        window = wait_until("the answering window", lambda: program.poll() is None and
                            e2e.window_named(program.pid, ANSWER_WINDOW_NAME))
        e2e.run("xdotool", "windowfocus", "--sync", str(window))
        time.sleep(0.3)  # the first paint and the focus on the first control

        before = answer_files(data)
        first_pupil()
        check(answer_files(data) == before, "Enter in the name field sent the form")
        first = send_and_wait(data, before)
        lines = first.split(b"\r\n")
        check(lines[1] == "佐藤".encode("cp932"), f"the first pupil's name: {lines[:2]}")
        check(b"curry" in lines and b"more please" in lines, f"the first pupil's texts: {lines}")
        print("the first pupil's answers were sent with the keyboard alone")

        # The form is empty again and the focus on the first control: the next pupil starts at once.
        before = answer_files(data)
        second_pupil()
        second = send_and_wait(data, before)
        check(second.split(b"\r\n")[1] == b"", f"the second pupil gave no name: {second[:40]!r}")
        check(b"curry" not in second, "the form kept the first pupil's text")
        print("the second pupil found the form empty and sent it")
    finally:
        e2e.stop(program)

    tally = subprocess.run([binary, "--tally", "--json", survey], capture_output=True, timeout=30,
                           env={k: v for k, v in os.environ.items() if k != "DISPLAY"})
    check(tally.returncode == 0, f"--tally ended with {tally.returncode}: {tally.stderr.decode()}")
    figures = json.loads(tally.stdout.decode().splitlines()[0])
    check(figures["respondents"] == SAMPLE_RESPONDENTS + 2, f"respondents: {figures['respondents']}")
    rows = {q["number"]: q for q in figures["questions"]}
    check(rows[1]["rows"][1]["count"] == 3 + 1 and rows[1]["rows"][3]["count"] == 1 + 1,
          f"question 1's counts: {rows[1]['rows']}")
    check("curry" in rows[3]["answers"], f"question 3's answers: {rows[3]['answers']}")
    print("--tally counts both pupils with the sample's own")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    binary = os.path.abspath(sys.argv[1])
    skip = e2e.missing_tools()
    if skip:
        print(skip)
        return e2e.SKIP
    code = e2e.rerun_in_own_x_server(__file__, binary)
    if code is not None:
        return code
    return e2e.run_in_scratch("end-to-end test of the answering window", scenario, binary)


if __name__ == "__main__":
    sys.exit(main())
