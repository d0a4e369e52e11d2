#!/usr/bin/env python3
"""Start-up time: from exec to the first painted frame of the main window, beside two plain Qt programs.

    python3 bench/startup.py BUILD_DIR [--rounds N] [--platform offscreen|xcb]

Starts, in turn and N times each: build/<dir>/bench/startup_reference (an empty window of the same size
with the same fonts), build/<dir>/bench/startup_texts_reference (one plain widget drawing the texts of the
program's first frame in the same fonts at the same places) and build/<dir>/torivo3-syuukei, the last two
on a copy of the sample survey. The first frame is the first flush of a window's backing store, which Qt's
own widget-painting log reports with a time stamp on the monotonic clock; the clock is read right before
each exec. Prints the medians and the program's ratio to each. With --platform xcb it needs a display (run
it under xvfb-run).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def first_frame_seconds(command, platform, cwd):
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = platform
    env["QT_LOGGING_RULES"] = "qt.widgets.painting.info=true"
    env["QT_MESSAGE_PATTERN"] = "%{time boot} %{message}"
    started = time.clock_gettime(time.CLOCK_MONOTONIC)
    process = subprocess.Popen(command, cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        for line in process.stderr:
            stamp, _, message = line.strip().partition(" ")
            if message.startswith("Flushing"):
                return float(stamp) - started
        raise RuntimeError(f"{command[0]} ended without painting a frame")
    finally:
        process.kill()
        process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", type=Path)
    parser.add_argument("--rounds", type=int, default=21)
    parser.add_argument("--platform", default="offscreen")
    args = parser.parse_args()
    program = (args.build_dir / "torivo3-syuukei").resolve()
    reference = (args.build_dir / "bench" / "startup_reference").resolve()
    texts_reference = (args.build_dir / "bench" / "startup_texts_reference").resolve()

    with tempfile.TemporaryDirectory(prefix="torivo-startup-") as scratch:
        survey = Path(scratch) / "survey"
        shutil.copytree(ROOT / "examples" / "sample", survey)
        commands = {
            "empty window, same fonts": [str(reference)],
            "same texts, one widget": [str(texts_reference), str(survey)],
            "torivo3-syuukei": [str(program), str(survey)],
        }
        times = {name: [] for name in commands}
        for command in commands.values():  # warms the file and font caches
            first_frame_seconds(command, args.platform, scratch)
        for _ in range(args.rounds):
            for name, command in commands.items():
                times[name].append(first_frame_seconds(command, args.platform, scratch))

    medians = {name: statistics.median(seconds) * 1000 for name, seconds in times.items()}
    ours_ms = medians["torivo3-syuukei"]
    print(f"exec to first frame, median of {args.rounds} ({args.platform}; load {os.getloadavg()[0]:.2f}):")
    for name, ms in medians.items():
        ratio = "" if name == "torivo3-syuukei" else f"   torivo3-syuukei / this: {ours_ms / ms:.2f}"
        print(f"  {name + ':':27}{ms:7.1f} ms{ratio}")


if __name__ == "__main__":
    main()
