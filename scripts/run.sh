#!/usr/bin/env bash
# Builds the program and opens it on a fresh copy of the bundled sample survey, in a scratch folder
# under build/, so that tallying or deleting never touches examples/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
# The test command's release build (CMakePresets.json), of which only the program is built here.
cmake --preset release
cmake --build --preset release --target torivo3-syuukei

scratch=build/scratch/sample
rm -rf "$scratch"
mkdir -p "$(dirname "$scratch")"
cp -r examples/sample "$scratch"
cd "$scratch"
exec ../../release/torivo3-syuukei
