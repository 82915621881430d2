#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, when missing.
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n libtiff-dev libpng-dev libjpeg-dev libgif-dev libwebp-dev librsvg2-dev
          libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-apps x11-utils x11-xserver-utils python3
          dpkg-dev appstream desktop-file-utils shared-mime-info librsvg2-bin poppler-utils xclip
          dbus at-spi2-core python3-pyatspi python3-vtk9 strace libeigen3-dev calculix-ccx python3-numpy)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
