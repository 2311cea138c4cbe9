#!/usr/bin/env bash
# Installs what building, running and testing Pennaventa needs on Debian 12.
# Quick when everything is already there: apt runs only for missing packages.
set -euo pipefail

packages=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-translations-l10n libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libgmp-dev clang libclang-rt-14-dev clang-format-14
  fonts-wine fonts-liberation2 python3-fonttools
  desktop-file-utils appstream xvfb x11-utils libx11-dev libxdamage-dev
  lintian dbus-daemon at-spi2-core python3-pyatspi
  # The calculation file's MIME type, checked as a desktop would see it.
  shared-mime-info libxml2-utils libglib2.0-bin xdg-utils
  # Reading the written PDF back in the tests (pdftotext, pdfinfo).
  poppler-utils
  # The aarch64 cross build of the core and its tests (scripts/test-aarch64.sh).
  g++-aarch64-linux-gnu qemu-user libgtest-dev:arm64 libgmp-dev:arm64
)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# The arm64 libraries come through multiarch.
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  $sudo dpkg --add-architecture arm64
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
