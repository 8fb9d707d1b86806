#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested.
# Usage: scripts/deps.sh play|test
# As root, missing packages are installed with apt-get; otherwise the one
# apt-get line to run is printed and the script fails.
set -euo pipefail

play_pkgs=(cmake ninja-build g++ pkg-config libsdl2-dev libfreetype-dev libfontconfig-dev
           fonts-liberation2 libpng-dev liblz4-dev libfluidsynth-dev libsamplerate0-dev fluid-soundfont-gm
           libgtest-dev libgmock-dev libbenchmark-dev)
test_pkgs=(clang clang-format clang-tidy libclang-rt-14-dev timgm6mb-soundfont xvfb xauth desktop-file-utils xdotool
           x11-utils)

want=("${play_pkgs[@]}")
[ "${1:-play}" = test ] && want+=("${test_pkgs[@]}")

missing=()
for p in "${want[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Some packages the game needs are missing. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
