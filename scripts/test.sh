#!/usr/bin/env bash
# Builds and runs the whole test suite twice: a normal build and one with AddressSanitizer +
# UndefinedBehaviorSanitizer. Needs no display (GUI tests use Qt's offscreen platform, end-to-end tests
# run under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

# Every C++ source laid out as .clang-format says (scripts/check-format.sh --fix does it).
scripts/check-format.sh

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j2
  ctest --test-dir "$dir" --output-on-failure
}

run_suite build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The Debian package of the release build: installed, checked, and started as the desktop starts it
# (77: skipped, no root or sudo to install it).
deb=$(scripts/package.sh build/release)
python3 tests/package/package_test.py "$deb" || [ $? -eq 77 ]
run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DTORIVO_SANITIZE=ON

# Each fuzz target for 30 seconds, so that they keep building and running clean.
scripts/fuzz.sh 30

echo "All tests passed in both builds; fuzz targets ran clean."
