#!/usr/bin/env bash
# Regenerates every picture, sound and song of the game, the manifest and
# the tile and sound catalogues.  The results are committed; the build does
# not run this.  Needs: python3-pil, python3-numpy, python3-scipy, fonts-linuxlibertine,
# abcmidi, midicsv (see docs/art.md).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
py=/usr/bin/python3
for step in tiles heroes enemies affects fonts screens sounds manifest catalogue; do
    echo "== $step"
    "$py" "$step.py"
done
echo "== songs"
./songs.sh
