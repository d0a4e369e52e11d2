#!/usr/bin/env python3
"""End to end with a real accessibility client: starts the real program under Xvfb and a D-Bus session of
its own, with Qt's accessibility on, presses "アンケート集計" through AT-SPI as a screen reader would, and reads
the window's tree through AT-SPI (pyatspi): the survey's title, its question, a count ("はい 3人", told once)
and the answers must be there, in the order the screen shows them, and the controls that are hidden must not.

Usage: accessibility_test.py PATH_TO_BINARY
Exit codes: 0 passed, 1 failed, 77 skipped (xvfb-run, dbus-run-session, at-spi2-core or pyatspi missing).
"""
import json
import os
import shutil
import subprocess
import sys
import time

from e2e_test import Failure, run_in_scratch, stop

SKIP = 77
TIMEOUT = 20.0
SESSION_MARK = "TORIVO_A11Y_SESSION"
SYSTEM_PYTHON = "/usr/bin/python3"  # Debian's python3-pyatspi lives in the system interpreter's path
A11Y_BUS_SERVICE = "/usr/share/dbus-1/services/org.a11y.Bus.service"

TITLE = "朝の調査"
DESCRIPTION = "三人に聞きました"
WINDOW_CAPTION = "Torivo 3　集計の表示"
QUESTION = "朝ごはんを食べましたか？"
FREE_TEXT_QUESTION = "ひとことどうぞ"
DEFINITION = f"{TITLE}\r\n{DESCRIPTION}\r\n\r\n[R]{QUESTION}\r\nはい\r\nいいえ\r\n\r\n[T]{FREE_TEXT_QUESTION}\r\n"
ANSWERS = "PC-0{n}\r\n回答者{n}\r\n[Q1R]\r\n1\r\n0\r\n[Q2T]\r\n元気です\r\n[END]\r\n"


def has_pyatspi(python):
    return subprocess.run([python, "-c", "import pyatspi"], capture_output=True).returncode == 0


def missing_tools():
    """Why the test cannot run here, or None."""
    missing = [tool for tool in ("xvfb-run", "dbus-run-session") if shutil.which(tool) is None]
    if not os.path.exists(A11Y_BUS_SERVICE):
        missing.append("at-spi2-core")
    if missing:
        return "SKIP: the accessibility test needs " + ", ".join(missing)
    return None


def python_with_pyatspi():
    for python in (sys.executable, SYSTEM_PYTHON):
        if os.path.exists(python) and has_pyatspi(python):
            return python
    return None


def rerun_in_own_session(script, binary, python, mark):
    """Runs `script` again under `python` in a D-Bus session and an X server of its own (the accessibility bus
    starts on demand inside it) and gives its exit code; None when this process already runs inside them, as
    the environment variable `mark` says."""
    if os.environ.get(mark) == "1":
        return None
    command = ["dbus-run-session", "--", "xvfb-run", "-a", "-s", "-screen 0 1280x1024x24 -nolisten tcp -noreset",
               python, os.path.abspath(script), binary]
    return subprocess.run(command, env=dict(os.environ, **{mark: "1"})).returncode


# --- reading the tree (in a fresh client each time, so that no cache of an earlier read answers) --------

def read_tree(pid):
    """Prints the tree of the application with this process id as JSON: [depth, role, name, states]."""
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    rows = []

    def walk(node, depth):
        states = node.getState()
        rows.append([depth, node.getRoleName(), node.name or "",
                     bool(states.contains(pyatspi.STATE_SHOWING))])
        for child in node:
            if child is not None:
                walk(child, depth + 1)

    for application in desktop:
        if application is not None and application.get_process_id() == pid:
            walk(application, 0)
    print(json.dumps(rows, ensure_ascii=False))


def press(pid, name):
    """Presses the push button of that name through its AT-SPI action; False when there is none yet."""
    import pyatspi
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or application.get_process_id() != pid:
            continue
        found = pyatspi.findDescendant(application, lambda n: n is not None and n.name == name and
                                       n.getRoleName() == "push button")
        if found is not None:
            found.queryAction().doAction(0)
            return True
    return False


def tree_of(pid):
    try:
        result = subprocess.run([sys.executable, os.path.abspath(__file__), "--read", str(pid)], capture_output=True,
                                timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("reading the tree through AT-SPI hung")
    if result.returncode != 0:
        return []
    return json.loads(result.stdout.decode("utf-8"))


def wait_until(what, condition):
    deadline = time.monotonic() + TIMEOUT
    last = None
    while time.monotonic() < deadline:
        last = condition()
        if last:
            return last
        time.sleep(0.2)
    raise Failure(f"timed out waiting for {what}")


def children_of(rows, name):
    """The names of the children of the shallowest node of that name, in the order they are read."""
    nodes = [i for i, row in enumerate(rows) if row[2] == name]
    if not nodes:
        return []
    top = min(nodes, key=lambda i: rows[i][0])
    depth = rows[top][0]
    children = []
    for row in rows[top + 1:]:
        if row[0] <= depth:
            break
        if row[0] == depth + 1:
            children.append(row[2])
    return children


# --- the scenario ------------------------------------------------------------------------------------

def scenario(binary, scratch):
    os.makedirs(os.path.join(scratch, "data"))
    with open(os.path.join(scratch, "data", "data0.txt"), "wb") as f:
        f.write(DEFINITION.encode("cp932"))
    for n in range(1, 4):
        with open(os.path.join(scratch, "data", f"{n}.ans"), "wb") as f:
            f.write(ANSWERS.format(n=n).encode("cp932"))

    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([binary], cwd=scratch, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        def names():
            return [row[2] for row in tree_of(program.pid)]

        wait_until("the window's title in the tree", lambda: TITLE in names())
        print("the window is in the accessibility tree")
        wait_until("a press of アンケート集計", lambda: press(program.pid, "アンケート集計"))
        expected = (TITLE, DESCRIPTION, QUESTION, "3人のデータを集計しました", "はい 3人", FREE_TEXT_QUESTION, "元気です")
        last = []

        def whole_result():
            # Reading the tree takes a call per control, so one read can straddle the window's update after
            # the tally (the summary read before it, the counts after): wait for a read that shows all of it.
            last[:] = tree_of(program.pid)
            found = [row[2] for row in last]
            return list(last) if all(name in found for name in expected) else None

        try:
            rows = wait_until("the tally's result in the tree", whole_result)
        except Failure:
            found = [row[2] for row in last]
            missing = [name for name in expected if name not in found]
            raise Failure(f"not in the tree: {missing}: {found}")
        found = [row[2] for row in rows]
        if found.count("はい 3人") != 1:
            raise Failure(f"the row 'はい 3人' should be read once, not {found.count('はい 3人')} times: {found}")
        # As the screen shows it: the header, the buttons left to right, then the panels; a panel's question
        # before its rows.
        screen_order = [TITLE, DESCRIPTION, "3人のデータを集計しました", "１問ごと拡大表示", "アンケート集計", "データの消去",
                        QUESTION, FREE_TEXT_QUESTION]
        window = children_of(rows, WINDOW_CAPTION)
        if window != screen_order:
            raise Failure(f"the window is read as {window}, not as the screen shows it: {screen_order}")
        panel = children_of(rows, QUESTION)
        if panel != [QUESTION, "はい 3人", "いいえ"]:
            raise Failure(f"the first panel is read as {panel}")
        for hidden in ("前へ", "次へ", "いいえ 0人"):
            if hidden in found:
                raise Failure(f"{hidden!r} is hidden on the screen, yet offered: {found}")
        print("title, question, counts and answers read through AT-SPI:")
        for depth, role, name, _ in rows:
            print("  " * depth + f"{role}: {name}")
        if program.poll() is not None:
            raise Failure("the program ended by itself")
    finally:
        stop(program)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--read":
        read_tree(int(sys.argv[2]))
        return 0
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    binary = os.path.abspath(sys.argv[1])
    skip = missing_tools()
    python = python_with_pyatspi()
    if skip or python is None:
        print(skip or "SKIP: the accessibility test needs pyatspi (Debian package python3-pyatspi)")
        return SKIP
    code = rerun_in_own_session(__file__, binary, python, SESSION_MARK)
    if code is not None:
        return code
    return run_in_scratch("accessibility test", scenario, binary)


if __name__ == "__main__":
    sys.exit(main())
