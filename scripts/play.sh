#!/usr/bin/env bash
# Builds the game (Release) and starts it in the player's game directory,
# $XDG_DATA_HOME/orlemarch2 (by default ~/.local/share/orlemarch2), through the
# build's launcher: it links the data files and songs just built into that
# directory, where the saved games are kept apart from the build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" play
bash "$root/scripts/build.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "There is no display to open the game's window on." >&2
    echo "Start it from a desktop session, or without one under a virtual display:" >&2
    echo "  xvfb-run -s '-screen 0 800x600x24' scripts/play.sh" >&2
    exit 1
fi
exec "$root/build/release/orlemarch2-launcher"
