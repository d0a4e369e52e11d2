#!/usr/bin/env bash
# Installs the Debian packages that are missing for what is asked:
#   scripts/install-deps.sh           the build, the program and the whole test suite (the test command)
#   scripts/install-deps.sh package   only what building the Debian package needs (scripts/package.sh)
set -euo pipefail

# Building the program and its Debian package: CPack finds the libraries the program links with `file`
# and dpkg-shlibdeps (dpkg-dev).
package_build=(
  cmake ninja-build g++ pkg-config python3 qt6-base-dev libicu-dev libxlsxwriter-dev libmicrohttpd-dev
  libqrcodegencpp-dev dpkg-dev file
)
# The program's own run-time needs, which the package depends on: the Japanese faces, Qt's translations and
# the QR code's library.
runtime=(fonts-ipafont-gothic qt6-translations-l10n libqrcodegencpp1)
# The test suite, the benchmarks and the fuzz targets (the served form in a real browser among them);
# checking and installing the package.
tests=(
  clang-format libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick poppler-utils python3-openpyxl libreoffice-calc-nogui libzxing-dev
  dbus-daemon at-spi2-core python3-pyatspi
  chromium chromium-driver python3-selenium
  clang libclang-rt-14-dev
  lintian desktop-file-utils appstream man-db
)

case "${1:-all}" in
  package) packages=("${package_build[@]}") ;;
  all) packages=("${package_build[@]}" "${runtime[@]}" "${tests[@]}") ;;
  *)
    echo "usage: $0 [package]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
