#!/usr/bin/python3
"""Synthesises the 93 wave sounds (16-bit PCM mono, 22050 Hz) into
resources/waves/NNN.wav (sound n is file n + 1) and writes
content/sounds.tsv, the catalogue of sound numbers.

Everything is made from noise, tones, filters and envelopes. Each sound is
levelled by its loudness (LUFS, as the game plays it on both channels) to
the target of its group, its peaks held under PEAK_CEILING by a soft
limiter, and kept short (blows and spells <= 1.5 s). The targets are set
against each other on purpose: a hero's blow or spell is the loudest thing
in a scene, the creature's attack a step under it, a cry of pain after it
softer again, a drink the calmest. tools/audio/analyse.py measures the
result.
"""
import os
import sys
import wave
import numpy as np
from scipy.signal import resample_poly
import artlib as A

sys.path.insert(0, os.path.join(A.ROOT, 'tools', 'audio'))
import loudness  # noqa: E402

SR = 22050
rng = np.random.RandomState(1234)


def t_of(dur):
    return np.arange(int(SR * dur)) / SR


def noise(dur):
    return rng.uniform(-1, 1, int(SR * dur))


def band(x, lo, hi):
    """Band-pass by cutting the spectrum (lo/hi in Hz, smooth edges)."""
    X = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1 / SR)
    m = np.clip((f - lo * 0.8) / (lo * 0.4 + 1), 0, 1) * np.clip((hi * 1.2 - f) / (hi * 0.4 + 1), 0, 1)
    return np.fft.irfft(X * m, len(x))


def sweep(dur, f0, f1, shape='exp', wave_='sine'):
    t = t_of(dur)
    if shape == 'exp':
        f = f0 * (f1 / f0) ** (t / dur)
    else:
        f = f0 + (f1 - f0) * t / dur
    ph = 2 * np.pi * np.cumsum(f) / SR
    if wave_ == 'sine':
        return np.sin(ph)
    if wave_ == 'saw':
        return 2 * ((ph / (2 * np.pi)) % 1) - 1
    if wave_ == 'square':
        return np.sign(np.sin(ph))
    if wave_ == 'tri':
        return 2 * np.abs(2 * ((ph / (2 * np.pi)) % 1) - 1) - 1


def env(n, attack=0.005, decay=0.2, hold=0.0):
    t = np.arange(n) / SR
    a = np.clip(t / max(attack, 1e-4), 0, 1)
    d = np.exp(-np.maximum(t - attack - hold, 0) / max(decay, 1e-4))
    return a * d


def fade(x, ms=15):
    k = min(len(x), int(SR * ms / 1000))
    x = x.copy()
    x[-k:] *= np.linspace(1, 0, k)
    x[:16] *= np.linspace(0, 1, 16)
    return x


def mix(*parts):
    n = max(len(p) for p in parts)
    out = np.zeros(n)
    for p in parts:
        out[:len(p)] += p
    return out


def at(x, delay):
    return np.concatenate([np.zeros(int(SR * delay)), x])


def pad(x, dur):
    n = int(SR * dur)
    return x[:n] if len(x) >= n else np.concatenate([x, np.zeros(n - len(x))])


# ---------------------------------------------------------------- voices

def whoosh(dur=0.25, lo=300, hi=2500):
    n = noise(dur)
    e = np.sin(np.pi * np.linspace(0, 1, len(n))) ** 2
    return band(n, lo, hi) * e


def thud(f=90, dur=0.25):
    x = sweep(dur, f * 1.8, f * 0.7) * env(int(SR * dur), 0.002, dur / 4)
    return x + band(noise(dur), 60, 600) * env(int(SR * dur), 0.001, 0.03) * 0.8


def clang(freqs, dur=0.6, decay=0.18):
    t = t_of(dur)
    x = sum(np.sin(2 * np.pi * f * t) * (0.7 ** i) for i, f in enumerate(freqs))
    return x * env(len(t), 0.001, decay) + band(noise(dur), 2000, 8000) * env(len(t), 0.001, 0.01)


def slash(pitch=1.0):
    return mix(whoosh(0.22, 600 * pitch, 4000 * pitch), at(clang([1400 * pitch, 2310 * pitch, 3500 * pitch], 0.5, 0.08) * 0.6, 0.18))


def crack(dur=0.04, lo=1500, hi=8000, decay=0.006):
    """A bright transient: a burst of noise with an instant attack."""
    return band(noise(dur), lo, hi) * env(int(SR * dur), 0.0003, decay)


def knock(f=1800, dur=0.06, decay=0.012):
    """A short ringing tick: a hard surface struck."""
    t = t_of(dur)
    return (np.sin(2 * np.pi * f * t) + 0.5 * np.sin(2 * np.pi * f * 2.31 * t)) * env(len(t), 0.0003, decay)


def impact(f=100, dur=0.25, tick=1500, bright=1.0, lo=1200, hi=7000):
    """A blow landing: a body, a knock and a crack at its front."""
    return mix(thud(f, dur) * 0.8, knock(tick) * 0.7 * bright, crack(0.05, lo, hi, 0.008) * 1.4 * bright)


def swish(dur=0.06, lo=400, hi=3000):
    """The last moment of a swing before the blow: rising, cut at the hit."""
    n = noise(dur)
    return band(n, lo, hi) * np.linspace(0, 1, len(n)) ** 2


def sparks(dur=0.4, lo=2000, hi=9000, density=120, decay=0.6):
    """Clicks scattered over dur, thinning out: electric crackle, gravel."""
    out = np.zeros(int(SR * dur))
    for _ in range(int(density * dur)):
        i = int(len(out) * rng.uniform(0, 1) ** 1.6)
        c = band(rng.uniform(-1, 1, 48), lo, hi) * np.hanning(48) * rng.uniform(0.3, 1.0)
        c *= np.exp(-i / (SR * dur * decay))
        out[i:i + 48] += c[:len(out) - i]
    return out


def bell(f, dur=0.6, decay=0.3):
    """A struck bell: inharmonic partials, the high ones dying first."""
    t = t_of(dur)
    out = np.zeros(len(t))
    for ratio, g, d in ((1, 1, 1), (2.76, 0.5, 0.6), (5.4, 0.25, 0.35), (8.9, 0.12, 0.2)):
        out += g * np.sin(2 * np.pi * f * ratio * t) * env(len(t), 0.001, decay * d)
    return out


def voice(dur, f0, f1, formants, breath=0.15, vib=0.0, shape=None):
    t = t_of(dur)
    f = f0 * (f1 / f0) ** (t / dur)
    if vib:
        f = f * (1 + vib * np.sin(2 * np.pi * 6 * t))
    ph = 2 * np.pi * np.cumsum(f) / SR
    src = 2 * ((ph / (2 * np.pi)) % 1) - 1
    src = src + breath * noise(dur)
    out = sum(band(src, fm * 0.85, fm * 1.15) * g for fm, g in formants)
    e = shape if shape is not None else env(len(t), 0.02, dur / 3)
    return out * e


def cry(dur, pitch, vowels, breath=0.2, jitter=0.02, arch=0.25, glide=-0.35, shape=None):
    """A voiced cry whose vowel glides through the given formant sets
    (e.g. 'a' to 'u'), with a rise-fall pitch (arch, then glide over the
    whole), vocal jitter and a breathy onset: windowed frames, each filtered
    by its own formants, overlap-added."""
    n = int(SR * dur)
    t = np.arange(n) / SR
    contour = pitch * (1 + arch * np.sin(np.pi * np.minimum(t / (dur * 0.35), 1)) + glide * t / dur)
    contour = contour * (1 + jitter * rng.standard_normal(n).cumsum() / np.sqrt(np.arange(1, n + 1)))
    ph = 2 * np.pi * np.cumsum(contour) / SR
    src = (2 * ((ph / (2 * np.pi)) % 1) - 1) * 0.8 + breath * rng.uniform(-1, 1, n)
    frame, hop = 1024, 256
    out = np.zeros(n + frame)
    win = np.hanning(frame)
    f = np.fft.rfftfreq(frame, 1 / SR)
    for start in range(0, n, hop):
        seg = np.zeros(frame)
        chunk = src[start:start + frame]
        seg[:len(chunk)] = chunk
        k = min(1.0, start / max(1, n - frame)) * (len(vowels) - 1)
        a, b = vowels[int(k)], vowels[min(len(vowels) - 1, int(k) + 1)]
        w = k - int(k)
        gain = np.zeros_like(f)
        for (fa, ga), (fb, gb) in zip(a, b):
            fc, g = fa + (fb - fa) * w, ga + (gb - ga) * w
            gain += g * np.exp(-((f - fc) / (fc * 0.12 + 40)) ** 2)
        out[start:start + frame] += np.fft.irfft(np.fft.rfft(seg * win) * gain, frame) * win
    e = env(n, 0.015, dur / 3) if shape is None else shape
    return out[:n] * e


VOWEL_A = ((800, 1.0), (1250, 0.6), (2600, 0.25))
VOWEL_U = ((350, 1.0), (700, 0.45), (2400, 0.15))
VOWEL_E = ((500, 1.0), (1800, 0.5), (2600, 0.25))
VOWEL_O = ((500, 1.0), (900, 0.5), (2500, 0.2))


def growl(dur=0.8, f0=70, f1=55, rough=30, formants=((400, 1), (900, 0.5))):
    t = t_of(dur)
    am = 1 + 0.6 * np.sin(2 * np.pi * rough * t)
    v = voice(dur, f0, f1, formants, breath=0.5, shape=np.sin(np.pi * np.linspace(0, 1, len(t))) ** 0.7)
    return v * am


def screech(dur=0.5, f0=1800, f1=900):
    return voice(dur, f0, f1, ((f0 * 1.5, 1), (3000, 0.6)), breath=0.3, vib=0.04,
                 shape=np.sin(np.pi * np.linspace(0, 1, int(SR * dur))) ** 0.5)


def hiss(dur=0.6, lo=3000, hi=9000):
    n = noise(dur)
    return band(n, lo, hi) * np.sin(np.pi * np.linspace(0, 1, len(n))) ** 0.5


def sparkle(dur=0.8, base=1200, count=14):
    out = np.zeros(int(SR * dur))
    for k in range(count):
        f = base * 2 ** (rng.randint(0, 24) / 12)
        start = rng.uniform(0, dur * 0.7)
        s = np.sin(2 * np.pi * f * t_of(0.25)) * env(int(SR * 0.25), 0.002, 0.06)
        i = int(start * SR)
        out[i:i + len(s)] += s[:len(out) - i] * 0.5
    return out


def chord_swell(freqs, dur=1.2, wave_='sine'):
    t = t_of(dur)
    x = sum(sweep(dur, f, f, wave_=wave_) for f in freqs) / len(freqs)
    return x * np.sin(np.pi * np.linspace(0, 1, len(t))) ** 1.5


def fire(dur=1.0):
    n = noise(dur)
    rumble = band(n, 60, 500)
    crackle = np.zeros_like(n)
    for _ in range(int(dur * 40)):
        i = rng.randint(0, len(n) - 200)
        c = band(rng.uniform(-1, 1, 60), 2000, 7000)
        crackle[i:i + 60] += c * np.hanning(60) * rng.uniform(0.5, 1.5)
    e = np.minimum(1, np.linspace(0, 6, len(n))) * np.linspace(1, 0.1, len(n))
    return (rumble * 1.5 + crackle * 0.6) * e


def zap(dur=0.7):
    t = t_of(dur)
    buzz = sweep(dur, 2000, 300, wave_='saw') * (rng.uniform(0, 1, len(t)) > 0.3)
    return (band(buzz, 200, 6000) + band(noise(dur), 3000, 9000) * 0.6) * env(len(t), 0.002, 0.2)


def ice(dur=0.9):
    return mix(sparkle(dur, 2000, 18) * 0.8, hiss(dur * 0.6, 5000, 10000) * 0.5,
               clang([3100, 4650, 5800], dur, 0.25) * 0.4)


def rumble(dur=1.2, f=40):
    n = noise(dur)
    return band(n, 20, 250) * np.sin(np.pi * np.linspace(0, 1, len(n))) ** 0.5 * 2 + \
        sweep(dur, f * 1.5, f * 0.8) * env(len(n), 0.02, dur / 2)


def bubbles(dur=0.9, base=300):
    out = np.zeros(int(SR * dur))
    for _ in range(12):
        f0 = base * rng.uniform(1, 3)
        b = sweep(0.06, f0, f0 * 2.5) * env(int(SR * 0.06), 0.002, 0.02)
        i = rng.randint(0, len(out) - len(b))
        out[i:i + len(b)] += b
    return out


def gulp(dur=0.9):
    x = np.zeros(int(SR * dur))
    for k in range(3):
        g = voice(0.14, 140, 90, ((300, 1), (700, 0.4)), 0.2) * 1.5
        i = int(SR * (0.05 + k * 0.22))
        x[i:i + len(g)] += g
    return x


def bow():
    twang = sweep(0.4, 220, 200, wave_='tri') * env(int(SR * 0.4), 0.002, 0.08)
    return mix(twang, at(whoosh(0.25, 1500, 6000) * 0.7, 0.05), at(impact(200, 0.1, 1800, 0.6) * 0.7, 0.3))


def crossbow():
    return mix(clang([900, 1700], 0.2, 0.03), at(whoosh(0.2, 1500, 7000) * 0.7, 0.03), at(impact(180, 0.12, 1600, 0.6) * 0.8, 0.25))


# ---------------------------------------------------------------- sounds of their own

def lightning():
    """A crack first: the snap of the stroke, a tearing crackle, then a
    thunder roll well under them."""
    snap = crack(0.06, 1500, 10000, 0.005) * 2.5
    tear = np.zeros(int(SR * 0.25))
    for k in range(9):
        i = int(SR * (0.004 + 0.024 * k + rng.uniform(0, 0.01)))
        b = crack(0.03, 900, 9000, 0.004) * rng.uniform(0.5, 1.2) * (1 - k / 12)
        tear[i:i + len(b)] += b[:len(tear) - i]
    return mix(snap, at(tear, 0.01), at(zap(0.4) * 0.5, 0.02), at(sparks(0.5, 2500, 9000, 160) * 0.8, 0.02),
               at(rumble(0.8, 45) * 0.22, 0.18))


def rocks(dur, count, lo=900, hi=6000):
    """Stones and rubble breaking over dur: cracks, knocks and grit."""
    out = sparks(dur, 1200, 6000, 90, 0.8) * 0.6
    for k in range(count):
        i = int(SR * dur * rng.uniform(0, 0.85))
        b = mix(crack(0.05, lo, hi, 0.01), knock(rng.uniform(700, 1600), 0.06, 0.01) * 0.5) * rng.uniform(0.5, 1.0)
        out[i:i + len(b)] += b[:len(out) - i]
    return out


def war_shout():
    """Two rough voices: a short 'hu' and a long rising 'raah'."""
    shout = ((650, 1.0), (1900, 0.9), (2900, 0.6))   # a shouted, open 'e'
    a = cry(0.16, 150, (VOWEL_E, shout), 0.35, 0.02, 0.1, 0.1)
    t = t_of(0.6)
    rough = 1 + 0.45 * np.sin(2 * np.pi * 38 * t)
    b = cry(0.6, 175, (shout, VOWEL_A, VOWEL_A), 0.4, 0.03, 0.15, 0.25) * rough
    c = cry(0.6, 220, (shout, VOWEL_A, VOWEL_A), 0.4, 0.03, 0.15, 0.2) * rough * 0.6
    voices = mix(a, at(b + c, 0.13))
    return np.tanh(voices * 3 / np.max(np.abs(voices)))   # strained, driven


def man_cry():
    """A man's drawn-out pained 'aargh', falling and strained."""
    n = int(SR * 0.55)
    strain = 1 + 0.3 * np.sin(2 * np.pi * 55 * t_of(0.55)) * np.linspace(0, 1, n)
    return cry(0.55, 190, (VOWEL_O, VOWEL_A, VOWEL_U), 0.3, 0.06, 0.12, -0.5) * strain


def male_hurt():
    """The hero's short grunt 'ugh!' and the breath after it."""
    shape = env(int(SR * 0.24), 0.006, 0.07)
    grunt = cry(0.24, 118, (VOWEL_U, VOWEL_O), 0.3, 0.04, 0.05, -0.2, shape)
    return mix(grunt * 1.3, at(band(noise(0.16), 400, 2500) * env(int(SR * 0.16), 0.02, 0.05) * 0.35, 0.2))


def pain_hiss():
    """A creature's hiss of pain: a sharp hiss cut short, and a rattle in
    its throat."""
    t = t_of(0.4)
    h = band(noise(0.4), 2500, 8000) * np.minimum(1, t / 0.01) * np.exp(-t / 0.09)
    rattle = growl(0.3, 130, 100, 28, ((450, 1), (1000, 0.5)))
    return mix(h * 1.2, at(rattle * 0.8, 0.1))


def spit():
    """A snake spitting: a pop, a burst and a fine wet spray."""
    return mix(thud(260, 0.05) * 0.6, at(crack(0.05, 900, 4500, 0.012) * 1.5, 0.01),
               at(sparks(0.18, 3500, 9000, 260, 0.5) * 0.8, 0.03))


def insect_squeak():
    """Four tiny tonal chirps, each sweeping up."""
    return mix(*[at(sweep(0.03, 4300 + 300 * k, 5900 + 300 * k, wave_='tri') * env(661, 0.002, 0.01), k * 0.045)
                 for k in range(4)])


def rat_squeak():
    """A rat's attack: three quick rising squeaks and the click of teeth."""
    squeaks = [at(voice(0.07, 3000 + 250 * k, 3900 + 250 * k, ((3600, 1), (7000, 0.3)), 0.1, 0.03,
                        env(int(SR * 0.07), 0.004, 0.03)), 0.03 + 0.11 * k) for k in range(3)]
    return mix(*squeaks, knock(5200, 0.02, 0.003) * 0.5, at(knock(5600, 0.02, 0.003) * 0.5, 0.33))


def rat_squeal():
    """A rat hurt: one long shrill squeal falling, trembling."""
    t = t_of(0.38)
    v = voice(0.38, 2600, 1500, ((2400, 1), (4200, 0.5)), 0.5, 0.07, np.sin(np.pi * np.linspace(0, 1, len(t))) ** 0.5)
    return v * (1 + 0.6 * np.sign(np.sin(2 * np.pi * 45 * t)))


def bird_screech():
    """A bird of prey's attack: a long rasping 'kreee-ah'."""
    t = t_of(0.6)
    rasp = 1 + 0.35 * np.sin(2 * np.pi * 60 * t)
    f = 1300 * (1 + 0.5 * np.sin(np.pi * np.minimum(t / 0.15, 1)) - 0.3 * t / 0.6)
    ph = 2 * np.pi * np.cumsum(f) / SR
    tone = np.sin(ph) + 0.5 * np.sin(2 * ph) + 0.25 * np.sin(3 * ph)
    return tone * rasp * np.sin(np.pi * np.linspace(0, 1, len(t))) ** 0.4


def bird_cry():
    """A bird hurt: staccato 'kik-kik-kik', falling."""
    out = [at((np.sin(2 * np.pi * f * t_of(0.05)) + 0.4 * np.sin(4 * np.pi * f * t_of(0.05)))
              * env(1102, 0.002, 0.015), k * 0.075) for k, f in enumerate((3600, 3400, 3100, 2800))]
    return mix(*out)


def healing_light():
    """A short rising peal of bells over a soft shimmer."""
    return mix(*[at(bell(f, 0.6, 0.35) * 0.6, k * 0.08) for k, f in enumerate((1047, 1319, 1568, 2093))],
               sparkle(0.9, 1800, 8) * 0.3)


def great_healing():
    """A choir's swelling 'aah' on a major chord, a harp sweeping up."""
    choir = mix(*[voice(1.4, f, f, ((800, 1), (1200, 0.6), (2600, 0.2)), 0.05, 0.01,
                        np.sin(np.pi * np.linspace(0, 1, int(SR * 1.4))) ** 1.2) for f in (196, 247, 294, 392)])
    harp = mix(*[at(sweep(0.4, f, f, wave_='tri') * env(8820, 0.002, 0.12) * 0.4, 0.03 * k)
                 for k, f in enumerate(392 * 2 ** (np.array([0, 4, 7, 12, 16, 19, 24, 28]) / 12))])
    return mix(choir * 0.7, harp)


def resurrection():
    """Life called back: a deep tone rising two octaves, then a great bell."""
    dur = 1.0
    rise = mix(*[sweep(dur, f, f * 4, wave_='tri') * np.linspace(0.2, 1, int(SR * dur)) ** 2 * g
                 for f, g in ((110, 1.0), (165, 0.6), (220, 0.5))])
    return mix(band(rise, 80, 4000) * 0.6, at(mix(bell(880, 0.5, 0.4), bell(1320, 0.5, 0.3) * 0.6), 0.95),
               at(sparkle(0.5, 1500, 10) * 0.4, 0.95))


def bear_roar():
    """A bear: a snort, then a gritty throaty roar."""
    snort = band(noise(0.1), 200, 1500) * env(2205, 0.005, 0.03)
    return mix(snort, at(growl(0.9, 120, 85, 36, ((500, 1), (1100, 0.6), (2400, 0.25))), 0.08))


def giant_roar():
    """A giant: a stamp of its foot, then a huge slow bellow 'hoooo'."""
    t = t_of(1.1)
    bellow = cry(1.1, 72, (VOWEL_O, VOWEL_O, VOWEL_U), 0.3, 0.02, 0.15, -0.2,
                 np.sin(np.pi * np.linspace(0, 1, len(t))) ** 0.6) * (1 + 0.25 * np.sin(2 * np.pi * 7 * t))
    return mix(impact(55, 0.4, 700, 0.6, 600, 4000), at(bellow * 1.4, 0.1))


def zombie_groan():
    """A zombie: a low wet groan that gurgles."""
    g = voice(1.0, 90, 70, ((450, 1), (900, 0.4)), 0.6, 0.03, np.sin(np.pi * np.linspace(0, 1, int(SR * 1.0))))
    wobble = 1 + 0.5 * np.sin(2 * np.pi * np.cumsum(rng.uniform(5, 12, int(SR * 1.0))) / SR)
    return mix(g * wobble, bubbles(1.0, 90) * 0.5)


def undead_moan():
    """The undead hurt: a dry, whispered 'hhhaah' over a creaking throat."""
    n = int(SR * 0.65)
    whisper = mix(*[band(noise(0.65), fm * 0.85, fm * 1.2) * g for fm, g in ((700, 1), (1150, 0.7), (2500, 0.35))])
    fry = np.zeros(n)
    fry[::int(SR / 34)] = 1.0
    fry = band(fry, 150, 1500) * 3
    shape = np.minimum(1, np.linspace(0, 5, n)) * np.linspace(1, 0.2, n)
    return (whisper + fry) * shape


# ---------------------------------------------------------------- catalogue

def catalogue():
    S = []

    def add(name, x, use):
        S.append((name, x, use))

    # Weapons: the blow lands within the first 60 ms, as the effect shows.
    add('bare-handed punch', mix(swish(0.05, 300, 2000) * 0.4, at(impact(110, 0.18, 900, 1.0, 600, 4000), 0.04)), 'weapon')
    add('dagger stab', mix(swish(0.05, 1500, 6000), at(mix(band(noise(0.08), 1000, 4000) * env(1764, 0.001, 0.02), knock(3200) * 0.5), 0.04)), 'weapon')
    add('sword slash', mix(swish(0.08, 600, 4000), at(mix(clang([1400, 2310, 3500], 0.5, 0.08) * 0.6, crack() * 0.5), 0.06)), 'weapon')
    add('heavy sword', mix(swish(0.1, 300, 2500), at(mix(clang([700, 1180, 1900], 0.6, 0.12) * 0.7, thud(120, 0.2) * 0.5), 0.08)), 'weapon')
    add('axe chop', mix(swish(0.07, 250, 2000), at(impact(140, 0.3, 1200, 1.1, 800, 5000), 0.05)), 'weapon')
    add('mace blow', mix(swish(0.06, 200, 1500), at(mix(impact(80, 0.35, 700, 1.0, 1000, 6000), clang([500, 820, 1330], 0.3, 0.05) * 0.3), 0.05)), 'weapon')
    add('hammer blow', mix(swish(0.07, 150, 1200), at(mix(clang([400, 630, 1010], 0.5, 0.1) * 0.6, impact(70, 0.4, 1000, 0.8)), 0.06)), 'weapon')
    add('spear thrust', mix(swish(0.06, 800, 5000), at(impact(160, 0.15, 2500, 0.9, 1500, 6000), 0.05)), 'weapon')
    add('staff strike', mix(swish(0.06, 400, 2500), at(mix(knock(900, 0.08, 0.02), thud(220, 0.12) * 0.6, clang([600, 950], 0.12, 0.02) * 0.4), 0.05)), 'weapon')
    add('flail swing', mix(swish(0.08, 300, 2000), at(impact(90, 0.3, 1500, 1.0), 0.06),
                           *[at(clang([2500 + 150 * k, 3100 + 150 * k], 0.1, 0.03) * 0.35, 0.13 + 0.07 * k) for k in range(3)]), 'weapon')
    add('whip crack', mix(swish(0.06, 1000, 5000) * 0.5, at(band(noise(0.03), 1500, 9000) * 3 * env(661, 0.0005, 0.006), 0.05),
                          at(band(noise(0.1), 1500, 6000) * env(2205, 0.001, 0.025) * 0.5, 0.06)), 'weapon')
    add('bow shot', bow(), 'weapon')
    add('crossbow shot', crossbow(), 'weapon')
    add('sling stone', mix(whoosh(0.12, 400, 1800) * (1 + 0.5 * np.sin(2 * np.pi * 14 * t_of(0.12))) * 0.6,
                           at(impact(300, 0.1, 2000, 1.0, 1500, 7000), 0.08)), 'weapon')
    add('thrown blade', mix(whoosh(0.12, 2000, 8000) * (1 + 0.7 * np.sin(2 * np.pi * 20 * t_of(0.12))) * 0.6,
                            at(mix(clang([2000, 3000], 0.25, 0.05) * 0.6, crack() * 0.5), 0.08)), 'weapon')
    # Spells
    add('fire bolt', mix(whoosh(0.3, 200, 3000), at(fire(0.8), 0.2)), 'spell')
    add('fireball', mix(sweep(0.3, 200, 600) * env(6615, 0.05, 0.2) * 0.4, at(crack(0.12, 600, 6000, 0.04) * 1.5, 0.15),
                        at(fire(1.1) * 1.3, 0.15), at(sparks(0.6, 1500, 7000, 80) * 0.8, 0.17), at(rumble(0.8, 50) * 0.4, 0.25)), 'spell')
    add('frost', ice(1.0), 'spell')
    add('lightning', lightning(), 'spell')
    add('stone shards', mix(rumble(0.9, 50) * 0.35, rocks(0.9, 8)), 'spell')
    add('whirlwind', band(noise(1.3), 300, 2500) * (0.6 + 0.4 * np.sin(2 * np.pi * 3 * t_of(1.3))) * np.sin(np.pi * np.linspace(0, 1, int(SR * 1.3))), 'spell')
    add('poison cloud', mix(hiss(1.2, 800, 3000), bubbles(1.2, 120) * 0.6), 'spell')
    add('acid splash', mix(band(noise(0.6), 500, 5000) * env(13230, 0.005, 0.12), at(hiss(0.8, 3000, 8000) * 0.6, 0.1)), 'spell')
    add('healing light', healing_light(), 'spell')
    add('great healing', great_healing(), 'spell')
    add('resurrection', resurrection(), 'spell')
    add('blessing', mix(chord_swell([659, 831, 988], 1.0), sparkle(1.0, 1300, 8) * 0.4), 'spell')
    add('curse', chord_swell([110, 117, 165], 1.2, 'saw') * 0.8 + band(noise(1.2), 100, 600) * np.sin(np.pi * np.linspace(0, 1, int(SR * 1.2))) * 0.5, 'spell')
    add('life drain', mix(sweep(1.2, 800, 120, wave_='tri') * np.sin(np.pi * np.linspace(0, 1, int(SR * 1.2))), voice(1.2, 110, 80, ((500, 1), (1200, .5)), 0.5) * 0.5), 'spell')
    add('sleep', mix(*[at(sweep(0.4, f, f * 0.7) * env(8820, 0.05, 0.12) * 0.6, k * 0.3) for k, f in enumerate((880, 740, 660, 550))]), 'spell')
    add('magic missiles', mix(*[at(sweep(0.25, 1800, 400, wave_='tri') * env(5512, 0.002, 0.08), k * 0.15) for k in range(5)]), 'spell')
    add('vanishing', mix(sweep(0.9, 300, 2400) * np.sin(np.pi * np.linspace(0, 1, int(SR * 0.9))), sparkle(0.9, 1500, 10) * 0.5), 'spell')
    add('earthquake', mix(rumble(1.5, 32) * 0.35, rocks(1.4, 16, 600, 5000) * 1.4), 'spell')
    add('meteor', mix(whoosh(0.6, 200, 3000) * np.linspace(0.3, 1, int(SR * 0.6)), at(impact(50, 0.9, 600, 1.5, 500, 6000) * 1.2, 0.55),
                      at(rocks(0.7, 6), 0.58), at(fire(0.8) * 0.6, 0.6)), 'spell')
    add('healing potion', mix(gulp(0.8), at(chord_swell([523, 784], 0.6) * 0.4, 0.6)), 'potion')
    add('magic potion', mix(gulp(0.8), at(sparkle(0.7, 1500, 8) * 0.6, 0.6)), 'potion')
    add('elixir', mix(gulp(0.8), at(chord_swell([659, 784, 988], 0.7) * 0.5, 0.6), at(sparkle(0.7, 1200, 6) * 0.4, 0.6)), 'potion')
    add('hero attack (stored, not played)', slash(0.9), 'hero')
    add('blades clash', mix(clang([1900, 2870, 4100], 0.6, 0.12), at(clang([2200, 3300], 0.4, 0.08) * 0.6, 0.08)), 'weapon')
    add('shield bash', mix(swish(0.05, 200, 1500), at(mix(clang([320, 510, 800], 0.4, 0.08) * 0.6, impact(90, 0.3, 800, 0.8)), 0.04)), 'weapon')
    add('female hurt cry', cry(0.5, 430, (((950, 1.0), (1500, 0.6), (2900, 0.3)), VOWEL_A, VOWEL_U), 0.18), 'hero')
    add('male hurt cry', male_hurt(), 'hero')
    # 42-66: creature attack cries
    add('rat squeak', rat_squeak(), 'creature attack')
    add('wolf snarl', growl(0.7, 110, 90, 40, ((600, 1), (1400, .5))), 'creature attack')
    add('bear roar', bear_roar(), 'creature attack')
    add('beast bite', mix(growl(0.4, 120, 100, 40), at(mix(thud(300, 0.1), band(noise(0.05), 1500, 5000) * env(1102, 0.001, 0.01)), 0.35)), 'creature attack')
    add('claw rake', mix(*[at(band(noise(0.12), 2500, 8000) * env(2646, 0.002, 0.04), k * 0.09) for k in range(3)], whoosh(0.3, 500, 3000) * 0.5), 'creature attack')
    add('snake hiss', hiss(0.9, 3500, 9000), 'creature attack')
    add('insect chitter', np.concatenate([band(noise(0.02), 2000, 6000) * ((k + 1) % 2) for k in range(30)]) * 1.5, 'creature attack')
    add('buzzing sting', sweep(0.8, 220, 240, wave_='saw') * (1 + 0.5 * np.sin(2 * np.pi * 30 * t_of(0.8))) * np.sin(np.pi * np.linspace(0, 1, int(SR * 0.8))) * 0.6, 'creature attack')
    add('slime squelch', mix(band(noise(0.5), 150, 1200) * env(11025, 0.02, 0.12), bubbles(0.5, 100) * 0.7), 'creature attack')
    add('bones rattle', mix(*[at(clang([rng.uniform(1500, 3000)], 0.08, 0.015) * 0.6, k * 0.05) for k in range(12)]), 'creature attack')
    add('ghostly wail', voice(1.2, 400, 300, ((700, 1), (1100, .5)), 0.4, 0.06, np.sin(np.pi * np.linspace(0, 1, int(SR * 1.2)))), 'creature attack')
    add('zombie groan', zombie_groan(), 'creature attack')
    add('war shout', war_shout(), 'creature attack')
    add('goblin cackle', mix(*[at(voice(0.1, 420, 380, ((900, 1), (2200, .5)), 0.2) * 1.2, k * 0.13) for k in range(5)]), 'creature attack')
    add('giant roar', giant_roar(), 'creature attack')
    add('dragon roar', mix(growl(1.4, 70, 40, 22, ((380, 1), (900, .7), (1900, .3))), rumble(1.4, 40) * 0.4), 'creature attack')
    add('dragon fire', mix(growl(0.5, 70, 60, 20) * 0.6, at(fire(1.0) * 1.3, 0.3)), 'creature attack')
    add('bird screech', bird_screech(), 'creature attack')
    add('bat screech', mix(screech(0.2, 4000, 3000), at(screech(0.2, 4200, 3200), 0.22)), 'creature attack')
    add('stone stomp', mix(*[at(mix(thud(50, 0.45) * 0.6, crack(0.08, 700, 5000, 0.02) * 1.6, knock(650, 0.08, 0.02),
                                     at(sparks(0.25, 1000, 5000, 260, 0.4) * 1.2, 0.01)), d)
                             for d in (0.0, 0.45)]), 'creature attack')
    add('demon laugh', mix(*[at(voice(0.16, 110, 95, ((500, 1), (1000, .5)), 0.4) * 1.4, k * 0.2) for k in range(5)], rumble(1.0, 35) * 0.3), 'creature attack')
    add('magic chant', mix(voice(1.0, 200, 190, ((600, 1), (1000, .5)), 0.2, 0.03, np.sin(np.pi * np.linspace(0, 1, int(SR * 1.0)))), sparkle(1.0, 900, 6) * 0.5), 'creature attack')
    add('frog croak', mix(*[at(voice(0.15, 90, 80, ((300, 1), (700, .6)), 0.3) * (1 + np.sign(np.sin(2 * np.pi * 40 * t_of(0.15)))) * 0.8, k * 0.3) for k in range(2)]), 'creature attack')
    add('crab snap', mix(clang([1200, 1700], 0.15, 0.02), at(clang([1300, 1800], 0.15, 0.02), 0.15)), 'creature attack')
    add('wet slap', mix(whoosh(0.2, 300, 2000) * 0.6, at(band(noise(0.12), 300, 3000) * env(2646, 0.001, 0.03) * 1.5, 0.18), at(bubbles(0.3, 150) * 0.4, 0.2)), 'creature attack')
    # 67-92: creature hurt sounds
    add('beast yelp', voice(0.35, 700, 400, ((900, 1), (1800, .5)), 0.2, 0.0, env(int(SR * 0.35), 0.005, 0.12)), 'creature hurt')
    add('beast grunt', voice(0.3, 110, 80, ((400, 1), (900, .5)), 0.4, 0.0, env(int(SR * 0.3), 0.005, 0.1)), 'creature hurt')
    add('rat squeal', rat_squeal(), 'creature hurt')
    add('bird cry', bird_cry(), 'creature hurt')
    add('bone crack', mix(band(noise(0.05), 1000, 6000) * 2 * env(1102, 0.0005, 0.01), at(thud(300, 0.1), 0.01), at(clang([1800], 0.1, 0.02) * 0.4, 0.06)), 'creature hurt')
    add('slime splat', mix(thud(150, 0.12) * 0.5, band(noise(0.2), 600, 4000) * env(4410, 0.001, 0.03) * 1.3,
                           *[at(sweep(0.05, f, f * 1.8) * env(1102, 0.002, 0.015) * 0.5, 0.12 + 0.07 * k)
                             for k, f in enumerate((700, 950, 820))]), 'creature hurt')
    add('ghost fade', voice(0.8, 600, 250, ((800, 1), (1300, .5)), 0.5, 0.05, env(int(SR * 0.8), 0.02, 0.3)), 'creature hurt')
    add('monster howl', growl(0.6, 150, 90, 30, ((500, 1), (1100, .5))), 'creature hurt')
    add('metal clank', clang([420, 660, 1030, 1500], 0.5, 0.12), 'creature hurt')
    add('stone crack', mix(crack(0.08, 1200, 8000, 0.012) * 1.6, knock(2200, 0.06, 0.012) * 0.7, thud(60, 0.3) * 0.6,
                           at(sparks(0.25, 1500, 6000, 120, 0.5) * 0.6, 0.01)), 'creature hurt')
    add('insect squeak', insect_squeak(), 'creature hurt')
    add('hiss of pain', pain_hiss(), 'creature hurt')
    add('orc grunt', voice(0.3, 140, 100, ((550, 1), (1000, .6)), 0.35, 0.0, env(int(SR * 0.3), 0.005, 0.1)), 'creature hurt')
    add('goblin yelp', voice(0.25, 500, 350, ((1000, 1), (2300, .5)), 0.2, 0.0, env(int(SR * 0.25), 0.005, 0.09)), 'creature hurt')
    add('giant groan', voice(0.6, 70, 50, ((300, 1), (650, .6)), 0.4, 0.0, env(int(SR * 0.6), 0.01, 0.25)), 'creature hurt')
    add('dragon bellow', mix(growl(0.8, 90, 50, 20, ((400, 1), (1000, .5))), rumble(0.8, 40) * 0.3), 'creature hurt')
    add('woman scream (enemy)', cry(0.55, 620, (VOWEL_E, VOWEL_A, VOWEL_A), 0.15, 0.03), 'creature hurt')
    add('man cry (enemy)', man_cry(), 'creature hurt')
    add('undead moan', undead_moan(), 'creature hurt')
    add('demon shriek', mix(screech(0.5, 900, 500), growl(0.5, 80, 60) * 0.6), 'creature hurt')
    add('elemental hiss', mix(hiss(0.6, 1500, 6000), fire(0.6) * 0.4), 'creature hurt')
    add('spirit chime', mix(clang([1568, 2349, 3136], 0.7, 0.2) * 0.6, sparkle(0.5, 1500, 5) * 0.5), 'creature hurt')
    add('wood crack', mix(crack(0.06, 1000, 6000, 0.01) * 1.5, knock(900, 0.06, 0.015) * 0.8, at(thud(120, 0.2) * 0.6, 0.01),
                          at(sparks(0.18, 1500, 5000, 150, 0.4) * 0.6, 0.02)), 'creature hurt')
    add('frog squawk', voice(0.25, 260, 180, ((500, 1), (1200, .6)), 0.3, 0.0, env(int(SR * 0.25), 0.005, 0.1))
        * (1 + 0.8 * np.sign(np.sin(2 * np.pi * 30 * t_of(0.25)))), 'creature hurt')
    add('snake spit', spit(), 'creature hurt')
    add('squelch', mix(band(noise(0.3), 200, 1500) * env(6615, 0.002, 0.06), bubbles(0.3, 200) * 0.5), 'creature hurt')
    assert len(S) == 93, len(S)
    return S


# Loudness targets in LUFS, measured as the game plays a sound (both
# channels). The hero's blow or spell leads; a creature's attack sits a step
# under it; the cries of pain that close a scene come after and softer; the
# party's own cries stay clearer than a creature's; a drink is the calmest.
GROUP_TARGETS = {
    'weapon hits': -17.0,
    'spells': -17.0,
    'creature attacks': -18.0,
    'hero cries': -18.5,
    'creature hurts': -19.5,
    'potions': -20.0,
}
USE_GROUP = {'weapon': 'weapon hits', 'spell': 'spells', 'potion': 'potions', 'hero': 'hero cries',
             'creature attack': 'creature attacks', 'creature hurt': 'creature hurts'}
PEAK_CEILING = 10 ** (-4 / 20)   # -4 dBFS: room for the scene song under every sound


def soft_limit(x, ceiling=PEAK_CEILING, knee=0.6):
    """Linear up to knee x ceiling, then bent smoothly towards the ceiling."""
    k = knee * ceiling
    a = np.abs(x)
    over = a > k
    y = x.copy()
    y[over] = np.sign(x[over]) * (k + (ceiling - k) * np.tanh((a[over] - k) / (ceiling - k)))
    return y


def lowpass(x, hi=10000, width=1000):
    """Nothing near the file's top frequency, which no resampler can keep
    clean: a smooth cut from hi - width / 2 to hi + width / 2."""
    X = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1 / SR)
    return np.fft.irfft(X * np.clip((hi + width / 2 - f) / width, 0, 1), len(x))


def true_peak(x):
    """The peak between the samples too, as a resampler to the device shows it."""
    return np.max(np.abs(resample_poly(x, 4, 1)))


def level(x, target):
    """Brings x to the target loudness with its true peaks under the ceiling."""
    x = lowpass(np.asarray(x, float))
    x = x - np.mean(x)
    gain, ceiling = 1.0, PEAK_CEILING
    for _ in range(12):
        y = soft_limit(x * gain, ceiling)
        over = true_peak(y) / PEAK_CEILING
        error = target - loudness.integrated(y, SR)
        if abs(error) < 0.1 and over <= 1.0:
            break
        if over > 1.0:
            ceiling /= over * 1.01
        gain *= 10 ** (error / 20)
    return fade(y)


def write_wav(path, x):
    data = (np.clip(x, -1, 1) * 32767).astype('<i2').tobytes()
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(data)


def main():
    out = os.path.join(A.ROOT, 'resources', 'waves')
    os.makedirs(out, exist_ok=True)
    S = catalogue()
    rows = []
    for n, (name, x, use) in enumerate(S):
        if len(x) > SR * 1.5:
            x = fade(x[:int(SR * 1.5)], 80)
        y = level(x, GROUP_TARGETS[USE_GROUP[use]])
        write_wav(os.path.join(out, f'{n + 1:03d}.wav'), y)
        rows.append((n, use, f'{len(y) / SR:.2f}', name))
    with open(os.path.join(A.ROOT, 'content', 'sounds.tsv'), 'w') as f:
        f.write('sound\tuse\tseconds\tname\n')
        f.write('# The 93 sounds of the game; sound n plays WAVE resource n + 1 (resources/waves/NNN.wav,\n')
        f.write('# NNN = n + 1).  use: weapon (an item sound for a blow), spell, potion, hero (37 the stored\n')
        f.write('# hero attack, 40 the female and 41 the male hurt cry), creature attack, creature hurt.\n')
        f.write('# Sound 0 is the bare-handed blow (item 3).  Made by tools/art/sounds.py.\n')
        for n, use, sec, name in rows:
            f.write(f'{n}\t{use}\t{sec}\t{name}\n')


if __name__ == '__main__':
    main()
