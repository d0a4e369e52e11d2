#!/usr/bin/env bash
# Builds and runs the whole test suite twice: a normal build and one with AddressSanitizer +
# UndefinedBehaviorSanitizer. Needs no display (GUI tests use Qt's offscreen platform, end-to-end tests
# run under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

# Every C++ source laid out as .clang-format says (scripts/check-format.sh --fix does it).
scripts/check-format.sh

# GUI tests on Qt's offscreen platform (the test presets set it too, and the sanitizers' options).
export QT_QPA_PLATFORM=offscreen

# Configured, built and tested by the presets of CMakePresets.json, warnings as errors. The cases run two at
# a time: each is a process of its own with its own folders, and most wait on the disk or a display.
run_suite() {
  local preset=$1
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset" --parallel 2
}

# The normal build is the Debian package's own, built as users build it (Release) but with warnings as
# errors and the tests built too: the suite runs on the very code the package holds, and the optimiser's
# warnings are seen. Then packaged from that build, installed, checked, and started as the desktop starts
# it (77: skipped, no root or sudo to install it).
run_suite package-checked
deb=$(scripts/package.sh build/package-checked)
python3 tests/package/package_test.py "$deb" || [ $? -eq 77 ]
run_suite sanitized

# Each fuzz target for 30 seconds, so that they keep building and running clean.
scripts/fuzz.sh 30

echo "All tests passed in both builds; fuzz targets ran clean."
