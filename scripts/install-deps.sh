#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need, when they are missing.
set -euo pipefail
packages=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql libqt6sql6-odbc
  qt6-charts-dev libqt6opengl6-dev libgl-dev libxkbcommon-dev qt6-serialport-dev qt6-svg-dev
  libzint-dev libsodium-dev libsqlite3-dev
  fonts-thai-tlwg poppler-utils zbar-tools
  libgtest-dev libbenchmark-dev
  postgresql socat
  mariadb-server libqt6sql6-mysql
  xvfb xauth
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
