#!/usr/bin/env bash
# Installs the Debian packages Voltrane needs, only those still missing.
# fonts-dejavu-core gives fontconfig a proportional sans-serif: with the
# Liberation fonts alone, menus and dialogs come out in a monospaced font.
set -euo pipefail
packages=(qt6-base-dev libxcb1-dev pkg-config cmake ninja-build g++ libgtest-dev xvfb xauth fonts-liberation2 fonts-dejavu-core poppler-utils "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
