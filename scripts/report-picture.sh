#!/usr/bin/env bash
# Makes docs/report.png: the first page of the report of the sample survey's tally, as a picture. The report
# is written without a window (Qt's offscreen platform) by the test build's report_of_folder, dated
# 2026-12-18 15:30 so that the picture stays the same; pdftoppm (poppler-utils) renders the page.
# Usage: scripts/report-picture.sh [build folder] (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A copy: the tally writes its results file into the folder it tallies.
cp -r examples/sample "$scratch/sample"
"$build/tests/report_of_folder" "$scratch/sample" "$scratch/report.pdf" 2026-12-18T15:30
pdftoppm -png -r 90 -f 1 -l 1 -singlefile "$scratch/report.pdf" "$scratch/page"
mkdir -p docs
cp "$scratch/page.png" docs/report.png
echo "docs/report.png written"
