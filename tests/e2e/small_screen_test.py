#!/usr/bin/env python3
"""End to end on a school laptop's screen: under Xvfb at 1366x768, the real program at 100 % (Xft.dpi 96)
opens its window as always, 994x697 pixels; at 125 % (Xft.dpi 120, the window 1243x871 pixels) its window
fits the screen and its client area scrolls, so that the last row of panels, with its bars after a tally,
can be brought into view with the mouse wheel, and the brief sign after 画面をコピー shows over the window.

Usage: small_screen_test.py PATH_TO_BINARY
Exit codes: 0 passed, 1 failed, 77 skipped (xvfb-run, xdotool, import or xrdb missing).
"""
import os
import shutil
import subprocess
import sys
import tempfile

import e2e_test as e2e

SCREEN = (1366, 768)
# The bar of 60 respondents in the fourth panel: far longer than any other bar of the fixture (at most 16 px
# at 100 %), cut at the panel's edge.
LONG_BAR = 300
BAR_ROWS = 18  # the bar's 15 pixels at 125 %, less a row for the rounding at either edge


def set_dpi(dpi):
    subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {dpi}\n".encode(), check=True)


def start(binary, scratch, scaled):
    env = e2e.program_env(scratch)
    if scaled:
        env.pop("QT_ENABLE_HIGHDPI_SCALING")  # Qt scales by the resources' Xft.dpi, as on the desktop
    return subprocess.Popen([binary], cwd=scratch, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def long_bar_whole(shot):
    """Whether the bar of 60 respondents is in view from its top to its foot: BAR_ROWS rows of the first
    choice's blue, each at least LONG_BAR long."""
    rows = 0
    for y in range(shot.height):
        row = shot.pixels[y * shot.width * 3:(y + 1) * shot.width * 3]
        rows = rows + 1 if bytes(e2e.BLUE) * LONG_BAR in row else 0
        if rows >= BAR_ROWS:
            return True
    return False


def as_always(program, main, scratch):
    size = e2e.window_geometry(main)[2:]
    e2e.check(size == (994, 697), f"at 100 % the window is {size}, not 994x697")
    print("at 100 % the window is as always")


def fits_and_scrolls(program, main, scratch):
    left, top, width, height = e2e.window_geometry(main)
    e2e.check(left >= 0 and top >= 0 and left + width <= SCREEN[0] and top + height <= SCREEN[1],
              f"at 125 % the window ({left},{top} {width}x{height}) does not fit the screen {SCREEN}")
    e2e.wait_until("the question panels", lambda: e2e.Shot(main).at(round((e2e.PANELS[1][0] + 1) * 1.25),
                                                                  round((e2e.PANELS[1][1] + 30) * 1.25)) ==
                   (255, 255, 255))
    button = (round(e2e.BUTTON1[0] * 1.25), round(e2e.BUTTON1[1] * 1.25))
    e2e.click(main, button)
    e2e.wait_until("the results file", lambda: os.path.exists(os.path.join(scratch, e2e.RESULTS)))
    e2e.check(not long_bar_whole(e2e.Shot("root")), "the last row of panels was in view before scrolling")
    # The wheel over the panels scrolls the client area down to its foot.
    e2e.run("xdotool", "mousemove", "--window", str(main), str(width // 2), str(height // 2))
    e2e.wait_until("the last row of panels in view", lambda: (
        e2e.run("xdotool", "click", "--repeat", "5", "5") and long_bar_whole(e2e.Shot("root"))))
    print("at 125 % the window fits the screen and its last row of panels can be reached")
    # The window's keys and its brief sign, over the window as it stands on the screen.
    e2e.run("xdotool", "windowfocus", "--sync", str(main))
    e2e.run("xdotool", "key", "ctrl+shift+c")
    e2e.check_sign(main, "画面をコピー")
    e2e.check(program.poll() is None, "the program ended by itself")


# Each scale: its name, the resources' Xft.dpi, whether Qt scales by it, and what the window must do there.
SCALES = (
    ("at 100 %", 96, False, as_always),
    ("at 125 %", 120, True, fits_and_scrolls),
)


def at_scale(binary, scratch, dpi, scaled, check):
    set_dpi(dpi)
    program = start(binary, scratch, scaled=scaled)
    try:
        main = e2e.wait_until("the main window", lambda: program.poll() is None and
                              e2e.window_named(program.pid, e2e.WINDOW_NAME))
        check(program, main, scratch)
    finally:
        e2e.stop(program)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    binary = os.path.abspath(sys.argv[1])
    skip = e2e.missing_tools()
    if skip:
        print(skip)
        return e2e.SKIP
    if shutil.which("xrdb") is None:
        print("SKIP: the small screen's test needs xrdb (Debian package x11-xserver-utils)")
        return e2e.SKIP
    if os.environ.get("TORIVO_E2E_DISPLAY") != "1":
        env = dict(os.environ, TORIVO_E2E_DISPLAY="1")
        command = ["xvfb-run", "-a", "-s", f"-screen 0 {SCREEN[0]}x{SCREEN[1]}x24 -nolisten tcp -noreset",
                   sys.executable, os.path.abspath(__file__), binary]
        return subprocess.run(command, env=env).returncode

    for what, dpi, scaled, check in SCALES:
        def on_a_copy(binary, scratch, dpi=dpi, scaled=scaled, check=check):
            shutil.copytree(e2e.FIXTURE, scratch, dirs_exist_ok=True, symlinks=True)
            at_scale(binary, scratch, dpi, scaled, check)

        failed = e2e.run_in_scratch(f"small screen's test {what}", on_a_copy, binary)
        if failed:
            return failed
    return 0


if __name__ == "__main__":
    sys.exit(main())
