#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need (only those missing).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config python3 clang-format
  qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic
  xvfb xauth xdotool imagemagick
  dbus-daemon at-spi2-core python3-pyatspi
  clang libclang-rt-14-dev
  dpkg-dev lintian desktop-file-utils appstream man-db
)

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
