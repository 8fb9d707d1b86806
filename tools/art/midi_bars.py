#!/usr/bin/python3
"""Filters a song as midicsv writes it (stdin to stdout) for the game's player:

- moves the programs and controllers abc2midi sets at tick 1 to tick 0, so
  every channel has its instrument and levels before it sounds;
- puts a marker at every bar line of every track. The player counts each
  wait down in single-precision steps, so a long wait (a tempo track that
  holds one event at the start and its end a whole song later) comes out
  late; with an event every bar no wait is longer than a bar.
"""
import csv
import sys


def main():
    # midicsv puts a space after each comma, so quoted texts stay as written.
    rows = [[c.strip() for c in r] for r in csv.reader(sys.stdin) if r]
    division = int(rows[0][5])
    sig = next(r for r in rows if len(r) > 2 and r[2] == 'Time_signature')
    bar = int(sig[3]) * 4 * division // 2 ** int(sig[4])
    tracks, head, tail = {}, [rows[0]], []
    for r in rows[1:]:
        if r[2] == 'End_of_file':
            tail.append(r)
            continue
        if r[2] in ('Program_c', 'Control_c') and int(r[1]) <= 1:
            r[1] = '0'
        tracks.setdefault(int(r[0]), []).append(r)
    out = head
    for track, events in sorted(tracks.items()):
        end = next(int(r[1]) for r in events if r[2] == 'End_track')
        markers = [[str(track), str(t), 'Marker_t', f'"bar {t // bar + 1}"'] for t in range(bar, end, bar)]
        body = [r for r in events if r[2] not in ('Start_track', 'End_track')]
        start = [r for r in events if r[2] == 'Start_track']
        finish = [r for r in events if r[2] == 'End_track']
        merged = sorted(body + markers, key=lambda r: int(r[1]))  # stable: markers after events at their tick
        out += start + merged + finish
    out += tail
    for r in out:
        sys.stdout.write(', '.join(r) + '\n')


if __name__ == '__main__':
    main()
