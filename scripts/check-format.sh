#!/usr/bin/env bash
# Fails, naming the files, when a C++ source of the project is not laid out as .clang-format says.
# `scripts/check-format.sh --fix` lays them out instead.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -d '' sources < <(git ls-files -z '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${sources[@]}"
else
  clang-format --dry-run --Werror "${sources[@]}"
fi
