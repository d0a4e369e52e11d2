#!/usr/bin/env python3
"""End to end: the survey editor of the real program under Xvfb, driven by the keyboard with xdotool. It
starts `--edit` on a folder that does not exist yet, types a survey of two questions (one choice question
with two choices, one free-text question), saves with Ctrl+S and checks the definition's bytes (Shift_JIS,
CR LF) and that `--tally` reads the survey back. Then the tally window on that folder: アンケートを編集… of
its menu, a question added and saved, and the tally window made anew on the saved survey.

Usage: editor_test.py PATH_TO_BINARY
Exit codes: 0 passed, 1 failed, 77 skipped (xvfb-run or xdotool missing).
"""
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_test import (BACKGROUND, SKIP, WINDOW_NAME, Failure, program_env, rerun_in_own_x_server,  # noqa: E402
                      run, run_in_scratch, stop, visible_windows_of, wait_until, window_named)

EDITOR_NAME = "Torivo 3\u3000アンケートの編集"
CONFIRM_CAPTION = "確認"
KEY_PAUSE = 0.3


def key(*keys):
    run("xdotool", "key", "--clearmodifiers", *keys)
    time.sleep(KEY_PAUSE)


def type_text(text):
    run("xdotool", "type", "--delay", "60", text)
    time.sleep(KEY_PAUSE)


def expected_definition():
    lines = ["給食アンケート", "今月の給食について", "", "[R]おいしい？", "はい", "いいえ", "", "[T]ひとこと", ""]
    return "".join(line + "\r\n" for line in lines).encode("cp932")


def scenario(binary, scratch):
    folder = os.path.join(scratch, "new survey")
    program = subprocess.Popen([binary, "--edit", folder], env=program_env(scratch), stderr=subprocess.PIPE)
    try:
        window = wait_until("the editor's window", lambda: window_named(program.pid, EDITOR_NAME))
        run("xdotool", "windowfocus", "--sync", str(window))
        time.sleep(0.5)
        # The title has the focus from the start; Tab goes to the description.
        type_text("給食アンケート")
        key("Tab")
        type_text("今月の給食について")
        # 質問を追加 (Alt+A) puts the focus on the new question's wording; Tab goes down its choices.
        key("alt+a")
        type_text("おいしい？")
        key("Tab")
        type_text("はい")
        key("Tab")
        type_text("いいえ")
        key("alt+a")
        type_text("ひとこと")
        key("alt+k")  # its kind: the last, free text
        key("End")
        key("ctrl+s")
        definition = os.path.join(folder, "data", "data0.txt")
        wait_until("the saved definition", lambda: os.path.exists(definition))
        time.sleep(0.5)
        with open(definition, "rb") as saved:
            got = saved.read()
        if got != expected_definition():
            raise Failure(f"data/data0.txt holds {got!r}, not {expected_definition()!r}")
    finally:
        stop(program)
    tally = subprocess.run([binary, "--tally", folder], capture_output=True, timeout=30,
                           env=dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8"))
    out = tally.stdout.decode("utf-8", "replace")
    if tally.returncode != 0 or "給食アンケート" not in out or "おいしい？" not in out or "ひとこと" not in out:
        raise Failure(f"--tally of the saved survey gave {tally.returncode}:\n{out}\n{tally.stderr.decode()}")


def from_the_tally_window(binary, scratch):
    """アンケートを編集… of the tally window's menu (its last item), a question added and saved, and the tally
    window made anew on the saved survey once the teacher says yes."""
    folder = os.path.join(scratch, "new survey")
    program = subprocess.Popen([binary, folder], env=program_env(scratch), stderr=subprocess.PIPE)
    try:
        main = wait_until("the tally window", lambda: window_named(program.pid, WINDOW_NAME))
        run("xdotool", "windowfocus", "--sync", str(main))
        run("xdotool", "mousemove", "--window", str(main), str(BACKGROUND[0]), str(BACKGROUND[1]), "click", "3")
        wait_until("the menu", lambda: [w for w in visible_windows_of(program.pid) if w != main])
        key("Up", "Return")
        editor = wait_until("the editor's window", lambda: window_named(program.pid, EDITOR_NAME))
        run("xdotool", "windowfocus", "--sync", str(editor))
        time.sleep(0.5)
        key("alt+a")
        type_text("三つ目")
        key("ctrl+s")
        box = wait_until("the offer to open the tally window anew", lambda: window_named(program.pid, CONFIRM_CAPTION))
        run("xdotool", "windowfocus", "--sync", str(box))
        key("Return")
        wait_until("a new tally window", lambda: (window_named(program.pid, WINDOW_NAME) or main) != main)
        wait_until("the editor to close with the window before", lambda: window_named(program.pid, EDITOR_NAME) is None)
        with open(os.path.join(folder, "data", "data0.txt"), "rb") as saved:
            if "[R]三つ目\r\n".encode("cp932") not in saved.read():
                raise Failure("the question added from the tally window was not saved")
        if program.poll() is not None:
            raise Failure("the program ended when the tally window was made anew")
    finally:
        stop(program)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    binary = os.path.abspath(sys.argv[1])
    missing = [tool for tool in ("xvfb-run", "xdotool") if shutil.which(tool) is None]
    if missing:
        print("SKIP: the editor's end-to-end test needs " + ", ".join(missing) + " (Debian packages xvfb, xdotool)")
        return SKIP
    rerun = rerun_in_own_x_server(__file__, binary)
    if rerun is not None:
        return rerun

    def both(binary, scratch):
        scenario(binary, scratch)
        from_the_tally_window(binary, scratch)

    return run_in_scratch("editor end-to-end test", both, binary)


if __name__ == "__main__":
    sys.exit(main())
