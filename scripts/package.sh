#!/usr/bin/env bash
# Builds the Debian package torivo3-syuukei_<version>_<arch>.deb from the CMake install rules and prints
# its path. Usage: scripts/package.sh [BUILD_DIR] (default build/package, the `package` preset's Release
# build without the tests; an existing build folder is built as it is configured). Installs only what
# building the package needs; the test command installs the rest.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh package >&2

dir=${1:-build/package}
if [ -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" >&2
else
  cmake --preset package -B "$dir" >&2
fi
cmake --build "$dir" -j2 >&2
rm -f "$dir"/torivo3-syuukei_*.deb
(cd "$dir" && cpack --config CPackConfig.cmake >&2)
ls "$PWD/$dir"/torivo3-syuukei_*.deb
