#!/usr/bin/env bash
# Builds the Debian package torivo3-syuukei_<version>_<arch>.deb from the CMake install rules and prints
# its path. Usage: scripts/package.sh [BUILD_DIR] (default build/package, a Release build without the
# tests; an existing build folder is built as it is configured). Installs only what building the package
# needs; the test command installs the rest.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh package >&2

dir=${1:-build/package}
if [ -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -G Ninja >&2
else
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >&2
fi
cmake --build "$dir" -j2 >&2
rm -f "$dir"/torivo3-syuukei_*.deb
(cd "$dir" && cpack --config CPackConfig.cmake >&2)
ls "$PWD/$dir"/torivo3-syuukei_*.deb
