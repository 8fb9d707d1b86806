#!/usr/bin/env bash
# Compiles the songs' ABC scores (resources/songs/*.abc) into the standard
# MIDI files the game plays.  abc2midi writes format 1 at 480 ticks per
# quarter; the programs are then moved to tick 0 of their tracks (abc2midi
# sets them at tick 1), so every channel has its instrument before it sounds.
# Needs: abcmidi, midicsv.
set -euo pipefail
cd "$(dirname "$0")/../../resources/songs"
for abc in *.abc; do
    song=${abc%.abc}
    tmp=$(mktemp)
    abc2midi "$abc" -o "$tmp.mid" >/dev/null
    midicsv "$tmp.mid" | awk -F', ' 'BEGIN{OFS=", "} $3=="Program_c"{$2=0} {print}' | csvmidi - "$song.mid"
    rm -f "$tmp" "$tmp.mid"
    echo "$song.mid"
done
