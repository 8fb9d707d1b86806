#!/usr/bin/python3
"""Measures the game's sounds and songs the way a player meets them, since
nobody here can listen: the sounds from the committed WAVE files, the
scenes and the songs rendered through the game's own player and mixer
(om2-audio, built with the game).

    /usr/bin/python3 tools/audio/analyse.py [--build build/test] [--work DIR]
                                            [sounds] [scenes] [resampling] [songs]

Prints, per part asked for (all by default):
  sounds      loudness (LUFS) per sound and per group, brightness, the share
              of energy below 250 Hz, the time to the peak, near-duplicates
  scenes      the scene song with every sound an action scene can play at
              its step: peaks of the sum and samples clipped by the mixer
  resampling  images the mixer's conversion to the device rate leaves
  songs       each song's loop seam through the player, loudness per section,
              loudness range, part loudness and the velocities of every part

Needs python3-numpy, python3-scipy and midicsv; renders are kept in --work.
"""
import argparse
import csv
import os
import subprocess
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import loudness as L  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
WAVES = os.path.join(ROOT, 'resources', 'waves')
SONGS = os.path.join(ROOT, 'resources', 'songs')
DEVICE_RATE = 44100

# The action scene's steps (battle/scene/scene_script.cpp): the acting sound at
# 1 s, the hurt sound (only when hurt) at 2.5 s; the one voice cuts the first.
ACTING_MS, HURT_MS = 1000, 2500
SCENE_SECONDS = 5.5

# The pairs and groups a player would take for one sound.
NEAR_DUPLICATES = [(54, 84, 41), (78, 91, 77), (42, 69), (59, 70), (24, 25, 23), (44, 56), (53, 85)]


class Renderer:
    def __init__(self, build, work):
        self.tool = os.path.join(build, 'tools', 'om2-audio')
        if not os.access(self.tool, os.X_OK):
            sys.exit(f'analyse.py: build om2-audio first ({self.tool})')
        self.work = work
        os.makedirs(work, exist_ok=True)

    def _run(self, *args):
        subprocess.run([self.tool, *map(str, args)], check=True, stdout=subprocess.DEVNULL)

    def path(self, name):
        return os.path.join(self.work, name)

    def song(self, mid, seconds, name):
        out = self.path(name + '.f32')
        self._run('song', mid, seconds, out)
        return L.read_f32(out)

    def events(self, mid, seconds, name):
        out = self.path(name + '.tsv')
        self._run('events', mid, seconds, out)
        rows = []
        with open(out) as f:
            for line in f:
                p = line.split()
                rows.append((int(p[0]), 'RESET') if p[1] == 'RESET' else
                            (int(p[0]), int(p[1], 16), int(p[2]), int(p[3])))
        return rows

    def scene(self, mid, seconds, name, waves):
        out = self.path(name + '.f32')
        args = ['scene', mid, seconds, out]
        for ms, wav in waves:
            args += [ms, wav]
        self._run(*args)
        return L.read_f32(out)

    def convert(self, wav, name):
        out = self.path(name + '.f32')
        self._run('convert', wav, out)
        return L.read_f32(out)


def wave_path(n):
    return os.path.join(WAVES, f'{n + 1:03d}.wav')


def catalogue():
    rows = []
    with open(os.path.join(ROOT, 'content', 'sounds.tsv')) as f:
        for line in f:
            if line.startswith('#') or line.startswith('sound\t'):
                continue
            n, use, _, name = line.rstrip('\n').split('\t')
            rows.append((int(n), use, name))
    return rows


def group_of(n, use):
    if use == 'hero':
        return None if n == 37 else 'hero cries'
    return {'weapon': 'weapon hits', 'spell': 'spells', 'potion': 'potions',
            'creature attack': 'creature attacks', 'creature hurt': 'creature hurts'}[use]


def group_targets():
    """The generator's loudness targets per group, when it has them."""
    sys.path.insert(0, os.path.join(ROOT, 'tools', 'art'))
    try:
        import sounds
        return getattr(sounds, 'GROUP_TARGETS', {})
    except Exception:
        return {}


def db(x):
    return 20 * np.log10(max(x, 1e-12))


def table(header, rows, fmt):
    widths = [max(len(h), *(len(f.format(r[i])) for r in rows)) if rows else len(h)
              for i, (h, f) in enumerate(zip(header, fmt))]
    print('  '.join(h.rjust(w) for h, w in zip(header, widths)))
    for r in rows:
        print('  '.join(f.format(v).rjust(w) for v, f, w in zip(r, fmt, widths)))


# ------------------------------------------------------------------ sounds

def features(x, rate):
    spectrum = np.abs(np.fft.rfft(x)) ** 2
    freqs = np.fft.rfftfreq(len(x), 1 / rate)
    total = spectrum.sum()
    win = int(rate * 0.01)
    power = np.convolve(x * x, np.ones(win) / win, mode='valid')
    return {
        'lufs': L.integrated(x, rate),
        'peak': db(np.max(np.abs(x))),
        'centroid': float((freqs * spectrum).sum() / total),
        'low': float(spectrum[freqs < 250].sum() / total),
        'to_peak': 1000 * (np.argmax(power) + win / 2) / rate,
        'seconds': len(x) / rate,
    }


def band_spectrogram(x, rate, bands=28, frame=512, hop=256):
    """Levels in log-spaced bands (80 Hz to 10 kHz) over 12 ms hops, in dB
    below the sound's loudest cell, floored at -50."""
    edges = np.geomspace(80, 10000, bands + 1)
    freqs = np.fft.rfftfreq(frame, 1 / rate)
    which = np.digitize(freqs, edges) - 1
    win = np.hanning(frame)
    padded = np.concatenate([x, np.zeros(frame)])
    cells = []
    for start in range(0, len(x), hop):
        p = np.abs(np.fft.rfft(padded[start:start + frame] * win)) ** 2
        cells.append([p[which == b].sum() + 1e-12 for b in range(bands)])
    s = 10 * np.log10(np.array(cells))
    return np.maximum(s - s.max(), -50)


def similarity(a, b):
    """How alike two sounds are: the correlation of their band spectrograms
    (start aligned, the shorter one padded with silence) and of their mean
    spectra."""
    n = max(len(a), len(b))
    sa = np.pad(a, ((0, n - len(a)), (0, 0)), constant_values=-50)
    sb = np.pad(b, ((0, n - len(b)), (0, 0)), constant_values=-50)
    whole = np.corrcoef(sa.ravel(), sb.ravel())[0, 1]
    mean_a = 10 * np.log10(np.mean(10 ** (a / 10), axis=0))
    mean_b = 10 * np.log10(np.mean(10 ** (b / 10), axis=0))
    return whole, np.corrcoef(mean_a, mean_b)[0, 1]


def report_sounds():
    cat = catalogue()
    targets = group_targets()
    feats, specs = {}, {}
    for n, use, name in cat:
        x, rate = L.read_wav(wave_path(n))
        feats[n] = features(x, rate)
        specs[n] = band_spectrogram(x, rate)
    names = {n: name for n, _, name in cat}
    groups = {}
    for n, use, _ in cat:
        g = group_of(n, use)
        if g:
            groups.setdefault(g, []).append(n)

    print('\n## Sounds (as the game plays them, both channels)\n')
    rows = [(n, (group_of(n, use) or 'not played'), name[:24], feats[n]['lufs'], feats[n]['peak'],
             feats[n]['centroid'], 100 * feats[n]['low'], feats[n]['to_peak'], feats[n]['seconds'])
            for n, use, name in cat]
    table(['n', 'group', 'name', 'LUFS', 'peak dBFS', 'centroid Hz', '<250 Hz %', 'to peak ms', 's'],
          rows, ['{}', '{}', '{}', '{:.1f}', '{:.1f}', '{:.0f}', '{:.0f}', '{:.0f}', '{:.2f}'])

    print('\n### Loudness per group\n')
    rows = []
    for g, members in groups.items():
        v = np.array([feats[n]['lufs'] for n in members])
        target = targets.get(g, float(np.median(v)))
        rows.append((g, len(members), target, float(np.mean(v)), float(v.min()), float(v.max()),
                     float(np.max(np.abs(v - target))), int(np.sum(np.abs(v - target) > 2))))
    table(['group', 'sounds', 'target', 'mean LUFS', 'min', 'max', 'max off target LU', 'off by > 2 LU'],
          rows, ['{}', '{}', '{:.1f}', '{:.1f}', '{:.1f}', '{:.1f}', '{:.1f}', '{}'])
    if not targets:
        print('(no targets in the generator: measured against each group\'s median)')

    print('\n### Loudness by brightness (spectral centroid)\n')
    played = [n for n, use, _ in cat if group_of(n, use)]
    rows = []
    for lo, hi in ((0, 250), (250, 1000), (1000, 3000), (3000, 1e9)):
        v = [feats[n]['lufs'] for n in played if lo <= feats[n]['centroid'] < hi]
        rows.append((f'{lo:.0f}-{hi:.0f} Hz' if hi < 1e9 else f'above {lo:.0f} Hz', len(v),
                     float(np.mean(v)) if v else float('nan')))
    table(['centroid', 'sounds', 'mean LUFS'], rows, ['{}', '{}', '{:.1f}'])

    low = [n for n in played if feats[n]['low'] >= 0.8]
    print(f'\nSounds with 80% or more of their energy below 250 Hz: {len(low)}'
          + (': ' + ', '.join(f'{n} {names[n]} ({100 * feats[n]["low"]:.0f}%)' for n in low) if low else ''))
    impacts = groups['weapon hits']
    t = np.array([feats[n]['to_peak'] for n in impacts])
    print(f'Weapon hits, time from the start to the peak: median {np.median(t):.0f} ms, '
          f'max {t.max():.0f} ms (sound {impacts[int(np.argmax(t))]})')

    print('\n### Near-duplicates (1 = the same sound)\n')
    rows = []
    for members in NEAR_DUPLICATES:
        for i, a in enumerate(members):
            for b in members[i + 1:]:
                whole, spectrum = similarity(specs[a], specs[b])
                rows.append((f'{a} {names[a][:18]}', f'{b} {names[b][:18]}', whole, spectrum))
    table(['sound', 'sound', 'spectrogram r', 'spectrum r'], rows, ['{}', '{}', '{:.2f}', '{:.2f}'])
    pairs = []
    for i, a in enumerate(played):
        for b in played[i + 1:]:
            whole, spectrum = similarity(specs[a], specs[b])
            pairs.append((whole, spectrum, a, b))
    pairs.sort(reverse=True)
    print('\nThe ten most alike pairs among all the sounds played:\n')
    table(['sound', 'sound', 'spectrogram r', 'spectrum r'],
          [(f'{a} {names[a][:18]}', f'{b} {names[b][:18]}', w, s) for w, s, a, b in pairs[:10]],
          ['{}', '{}', '{:.2f}', '{:.2f}'])
    return feats


# ------------------------------------------------------------------ scenes

def scene_roles(cat):
    """What each scene kind plays: (kind, sounds at 1 s, sounds at 2.5 s)."""
    use = {n: u for n, u, _ in cat}
    weapons = [n for n in use if use[n] == 'weapon']
    spells = [n for n in use if use[n] == 'spell']
    potions = [n for n in use if use[n] == 'potion']
    attacks = [n for n in use if use[n] == 'creature attack']
    hurts = [n for n in use if use[n] == 'creature hurt']
    return [
        ('hero strikes (blow or spell, enemy hurt)', weapons + spells, hurts),
        ('enemy strikes (attack or spell, hero hurt)', attacks + spells, [40, 41]),
        ('potion or healing', potions + spells, []),
        ('miss', [], []),
    ]


def report_scenes(r):
    cat = catalogue()
    song = r.song(os.path.join(SONGS, 'om2batt2.mid'), SCENE_SECONDS, 'scene_song')
    sounds = {n: r.convert(wave_path(n), f'wave{n:03d}') for n, _, _ in cat}
    a0, h0 = ACTING_MS * DEVICE_RATE // 1000, HURT_MS * DEVICE_RATE // 1000
    song_peak = float(np.max(np.abs(song)))
    print('\n## Scenes: the scene song with every sound it can meet\n')
    after = db(float(np.max(np.abs(song[a0:]))))
    print(f'Scene song alone: peak {db(song_peak):.1f} dBFS ({after:.1f} dBFS from 1 s on), '
          f'{L.integrated(song, DEVICE_RATE):.1f} LUFS; '
          f'loudest sound after conversion: peak {db(max(np.max(np.abs(s)) for s in sounds.values())):.1f} dBFS')
    rows, worst = [], []
    for kind, acting, hurt in scene_roles(cat):
        combos = [(a, h) for a in acting for h in (hurt or [None])] or [(None, None)]
        peaks, shifted = [], []
        for a, h in combos:
            # The sounds at their steps, and with the song up to 0.1 s ahead
            # of them (it starts before the scene's dialog first paints).
            for shift in range(0, 101, 20):
                mix = np.zeros_like(song)
                if a is not None:
                    s = sounds[a][:(h0 - a0) if h is not None else None]
                    mix[a0:a0 + len(s)] += s[:len(mix) - a0]
                if h is not None:
                    s = sounds[h]
                    mix[h0:h0 + len(s)] += s[:len(mix) - h0]
                mix += np.roll(song, -shift * DEVICE_RATE // 1000, axis=0)
                peak = float(np.max(np.abs(mix)))
                shifted.append(peak)
                if shift == 0:
                    peaks.append(peak)
                    worst.append((peak, kind, a, h))
        rows.append((kind, len(combos), db(max(peaks)), int(np.sum(np.array(peaks) > 1.0)), db(max(shifted)),
                     int(np.sum(np.array(shifted) > 1.0))))
    table(['scene kind', 'combinations', 'highest peak of the sum dBFS', 'sums over 0 dBFS (would clip)',
           'song up to 0.1 s ahead: highest dBFS', 'over 0 dBFS'],
          rows, ['{}', '{}', '{:.1f}', '{}', '{:.1f}', '{}'])
    # The loudest combinations, each sound in one of them at most.
    loudest, used = [], set()
    for peak, kind, a, h in sorted(worst, key=lambda w: -w[0]):
        if (a is not None and ('a', a) in used) or (h is not None and ('h', h) in used):
            continue
        used |= {('a', a), ('h', h)}
        loudest.append((peak, kind, a, h))
    print('\nThe loudest combinations (each sound once), played through the game\'s mixer:\n')
    rows = []
    for peak, kind, a, h in loudest[:9]:
        waves = ([(ACTING_MS, wave_path(a))] if a is not None else []) + \
                ([(HURT_MS, wave_path(h))] if h is not None else [])
        out = r.scene(os.path.join(SONGS, 'om2batt2.mid'), SCENE_SECONDS, 'scene_mix', waves)
        rows.append((kind.split(' (')[0], a, h, db(peak), db(float(np.max(np.abs(out)))),
                     int(np.sum(np.abs(out) >= 1.0))))
    table(['scene', 'at 1 s', 'at 2.5 s', 'peak of the sum dBFS', 'mixer output peak dBFS',
           'samples at full scale'], rows, ['{}', '{}', '{}', '{:.2f}', '{:.2f}', '{}'])
    # The sting under the hurt sound, and how it ends if cut early.
    m = L.momentary(song, DEVICE_RATE, hop=0.25)
    print('\nScene song, momentary loudness (400 ms) every 0.25 s from 0.2 s: ' +
          ' '.join(f'{v:.0f}' for v in m))
    hurts = [n for n, u, _ in cat if u == 'creature hurt'] + [40, 41]
    hurt_lufs = np.median([L.integrated(sounds[n], DEVICE_RATE) for n in hurts])
    near = L.integrated(song[h0:h0 + int(0.5 * DEVICE_RATE)], DEVICE_RATE)
    print(f'Under the hurt sound (2.5-3.0 s) the song is at {near:.1f} LUFS; the hurt sounds '
          f'median {hurt_lufs:.1f} LUFS: {hurt_lufs - near:+.1f} LU above it')


# ------------------------------------------------------------------ resampling

def report_resampling(r):
    print('\n## Resampling: 22,050 Hz sounds converted to the 44,100 Hz device\n')
    rows = []
    for f in (1000, 4000, 8000, 10000):
        t = np.arange(int(0.5 * 22050)) / 22050
        x = 0.5 * np.sin(2 * np.pi * f * t) * np.hanning(len(t))
        path = r.path(f'tone{f}.wav')
        import wave
        with wave.open(path, 'wb') as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(22050)
            w.writeframes((x * 32767).astype('<i2').tobytes())
        y = r.convert(path, f'tone{f}')[:, 0]
        spec = np.abs(np.fft.rfft(y * np.hanning(len(y))))
        freqs = np.fft.rfftfreq(len(y), 1 / DEVICE_RATE)
        tone = spec[np.abs(freqs - f) < 30].max()
        image = spec[np.abs(freqs - (22050 - f)) < 30].max()
        rows.append((f, 22050 - f, db(image / tone)))
    table(['tone Hz', 'image Hz', 'image level dB'], rows, ['{}', '{}', '{:.1f}'])
    levels = []
    for n, _, _ in catalogue():
        y = r.convert(wave_path(n), f'wave{n:03d}')[:, 0]
        p = np.abs(np.fft.rfft(y)) ** 2
        freqs = np.fft.rfftfreq(len(y), 1 / DEVICE_RATE)
        levels.append(10 * np.log10(p[freqs > 11025].sum() / p.sum() + 1e-20))
    levels = np.array(levels)
    print(f'\nEnergy above 11,025 Hz relative to the whole sound, over the 93 sounds: '
          f'median {np.median(levels):.1f} dB, highest {levels.max():.1f} dB (sound {int(np.argmax(levels))})')


# ------------------------------------------------------------------ songs

def midi_rows(mid):
    out = subprocess.run(['midicsv', mid], check=True, capture_output=True, text=True).stdout
    return [[c.strip() for c in row] for row in csv.reader(out.splitlines())]


class SongFile:
    def __init__(self, mid):
        self.mid = mid
        self.rows = midi_rows(mid)
        self.division = int(self.rows[0][5])
        self.tempo = sorted((int(r[1]), int(r[3])) for r in self.rows if r[2] == 'Tempo')
        self.end = max(int(r[1]) for r in self.rows if r[2] == 'End_track')
        self.notes = {}
        # abc2midi writes voice k of the score as track k + 1.
        with open(mid[:-4] + '.abc') as f:
            voices = [line.split('name="')[1].split('"')[0] for line in f if line.startswith('V:')]
        self.names = {k + 2: v for k, v in enumerate(voices)}
        for r in self.rows:
            track = int(r[0])
            if r[2] == 'Note_on_c' and int(r[5]) > 0:
                self.notes.setdefault(track, []).append((int(r[1]), int(r[5])))
        ticks = {}
        for r in self.rows[1:]:
            if r[2] not in ('Start_track', 'End_of_file'):
                ticks.setdefault(int(r[0]), []).append(int(r[1]))
        self.longest_wait = max(max(np.diff([0] + t)) for t in ticks.values())
        sig = [r for r in self.rows if r[2] == 'Time_signature']
        self.beats = int(sig[0][3]) * 4 / 2 ** int(sig[0][4]) if sig else 4

    def seconds(self, tick):
        sec, last, us = 0.0, 0, 500000
        for t, u in self.tempo:
            if t >= tick:
                break
            sec += (t - last) * us / self.division / 1e6
            last, us = t, u
        return sec + (tick - last) * us / self.division / 1e6

    def bar_seconds(self, bar):
        return self.seconds(int(bar * self.beats * self.division))

    def solo(self, track, path):
        """The song with the notes of every other track taken out."""
        rows = [r for r in self.rows
                if not (r[2] == 'Note_on_c' and int(r[0]) != track and int(r[5]) > 0)]
        text = '\n'.join(', '.join(r) for r in rows) + '\n'
        subprocess.run(['csvmidi', '-', path], input=text, check=True, text=True)
        return path


def seam(song, events, audio):
    """The loop seam as the player plays it: the last note before the loop
    to the first after it, against what the file implies."""
    reset = next(ms for ms, *rest in events if rest == ['RESET'] or rest == [] or rest[0] == 'RESET')
    ons = [ms for ms, *rest in events if rest and rest[0] != 'RESET' and rest[0] & 0xF0 == 0x90 and rest[2] > 0]
    before = max(ms for ms in ons if ms <= reset)
    after = min(ms for ms in ons if ms > reset)
    last_tick = max(t for notes in song.notes.values() for t, _ in notes)
    first_tick = min(t for notes in song.notes.values() for t, _ in notes)
    implied = 1000 * (song.seconds(song.end) - song.seconds(last_tick) + song.seconds(first_tick))
    win = int(0.1 * DEVICE_RATE)
    power = np.convolve(np.sum(audio ** 2, axis=1) / 2, np.ones(win) / win, mode='valid')
    level = 10 * np.log10(power + 1e-20)
    i = int(reset * DEVICE_RATE / 1000)
    near = level[max(0, i - int(0.5 * DEVICE_RATE)):i + int(0.5 * DEVICE_RATE)]
    inside = level[int(0.5 * DEVICE_RATE):max(i - DEVICE_RATE, int(0.6 * DEVICE_RATE))]
    return {
        'loop_ms': reset, 'file_ms': 1000 * song.seconds(song.end),
        'gap_ms': after - before, 'implied_ms': implied,
        'seam_min': float(near.min()), 'song_p5': float(np.percentile(inside, 5)),
        'song_median': float(np.median(inside)),
    }


def report_songs(r):
    print('\n## Songs, through the game\'s player\n')
    files = [('om2town', 'town'), ('om2batt', 'battle'), ('om2batt2', 'scene')]
    seams, parts, sections = [], [], []
    for name, label in files:
        mid = os.path.join(SONGS, name + '.mid')
        song = SongFile(mid)
        length = song.seconds(song.end)
        events = r.events(mid, length + 3, name + '_events')
        audio = r.song(mid, length + 3, name)
        if label != 'scene':
            s = seam(song, events, audio)
            seams.append((label, song.longest_wait, s['file_ms'], s['loop_ms'], s['implied_ms'], s['gap_ms'],
                          s['gap_ms'] - s['implied_ms'], s['seam_min'], s['song_p5']))
        one = audio[:int(length * DEVICE_RATE)]
        bars = int(round(song.end / (song.beats * song.division)))
        per = 8 if bars >= 16 else 1
        levels = []
        for b in range(0, bars, per):
            a, z = song.bar_seconds(b), song.bar_seconds(min(b + per, bars))
            levels.append(L.integrated(one[int(a * DEVICE_RATE):int(z * DEVICE_RATE)], DEVICE_RATE))
        sections.append((label, f'{per} bars' if per > 1 else 'bar', L.integrated(one, DEVICE_RATE),
                         L.loudness_range(one, DEVICE_RATE) if length > 6 else float('nan'),
                         ' '.join(f'{v:.1f}' for v in levels)))
        first8 = song.bar_seconds(8) if bars > 8 else length
        for track, notes in sorted(song.notes.items()):
            solo = r.song(song.solo(track, r.path(f'{name}_solo{track}.mid')), length, f'{name}_solo{track}')
            vel = sorted({v for _, v in notes})
            whole = L.integrated(solo, DEVICE_RATE)
            start = L.integrated(solo[:int(first8 * DEVICE_RATE)], DEVICE_RATE)
            parts.append((label, song.names.get(track, str(track)), whole, start, len(vel), vel[0], vel[-1]))
    print('Loop seams (aim: the gap within 40 ms of what the file implies, no drop in level):\n')
    table(['song', 'longest wait ticks', 'file length ms', 'player loops at ms', 'gap the file implies ms', 'gap played ms',
           'off by ms', 'lowest level at the seam dBFS', 'song 5th percentile dBFS'], seams,
          ['{}', '{}', '{:.0f}', '{}', '{:.0f}', '{}', '{:+.0f}', '{:.1f}', '{:.1f}'])
    print('\nLoudness per section and loudness range:\n')
    table(['song', 'section', 'integrated LUFS', 'range LU', 'per section LUFS'], sections,
          ['{}', '{}', '{:.1f}', '{:.1f}', '{}'])
    print('\nParts, each played alone (first 8 bars: the battle song\'s restart after every action):\n')
    table(['song', 'part', 'whole LUFS', 'first 8 bars LUFS', 'velocities', 'lowest', 'highest'], parts,
          ['{}', '{}', '{:.1f}', '{:.1f}', '{}', '{}', '{}'])


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--build', default=os.path.join(ROOT, 'build', 'test'))
    ap.add_argument('--work', default=None)
    ap.add_argument('parts', nargs='*', default=['sounds', 'scenes', 'resampling', 'songs'])
    args = ap.parse_args()
    r = Renderer(args.build, args.work or os.path.join(args.build, 'audio'))
    for part in args.parts:
        {'sounds': lambda: report_sounds(), 'scenes': lambda: report_scenes(r),
         'resampling': lambda: report_resampling(r), 'songs': lambda: report_songs(r)}[part]()


if __name__ == '__main__':
    main()
