#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
# Checks with dpkg first; installs with apt-get when root, otherwise prints the command and stops.
# Also fetches the pinned icon sets into the icon cache (scripts/fetch_icons.js), once.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev sqlite3 nlohmann-json3-dev libpugixml-dev
  libcurl4-openssl-dev libcpp-httplib-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev
  fonts-dejavu-core
)
# node and npm fetch the icon sets; a machine that has them from elsewhere keeps its own.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

fetch_icons() {
  # The pictures: without node and npm the game still runs, on its own drawn looks.
  if command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1; then
    node "$here/fetch_icons.js" "$here/../resources/icons.json" || echo "warning: icons: the icon sets were not fetched" >&2
  else
    echo "warning: icons: node and npm are missing, so the icon sets were not fetched; the game draws its own looks" >&2
  fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  fetch_icons
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing system packages. Install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}" >&2
fetch_icons
