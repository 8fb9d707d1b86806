#!/usr/bin/env bash
# Compiles the songs' ABC scores (resources/songs/*.abc) into the standard
# MIDI files the game plays.  abc2midi writes format 1 at 480 ticks per
# quarter; midi_bars.py then moves the programs and controllers to tick 0 of
# their tracks (abc2midi sets them at tick 1) and puts a marker at every bar
# of every track, so the player never counts down a wait longer than a bar.
# Needs: abcmidi, midicsv, python3.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here/../../resources/songs"
for abc in *.abc; do
    song=${abc%.abc}
    tmp=$(mktemp)
    abc2midi "$abc" -o "$tmp.mid" >/dev/null
    midicsv "$tmp.mid" | /usr/bin/python3 "$here/midi_bars.py" | csvmidi - "$song.mid"
    rm -f "$tmp" "$tmp.mid"
    echo "$song.mid"
done
