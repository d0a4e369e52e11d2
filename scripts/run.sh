#!/usr/bin/env bash
# Builds the program and opens it on a fresh copy of the bundled sample survey, in a scratch folder
# under build/, so that tallying or deleting never touches examples/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build/release -j2 --target torivo3-syuukei

scratch=build/scratch/sample
rm -rf "$scratch"
mkdir -p "$(dirname "$scratch")"
cp -r examples/sample "$scratch"
cd "$scratch"
exec ../../release/torivo3-syuukei
