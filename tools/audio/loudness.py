"""Loudness measures shared by the sound generator and the audio analysis:
integrated loudness and loudness range as broadcasters measure them
(K-weighting, 400 ms gated blocks; short-term 3 s windows), and small
readers for the game's WAVE files and om2-audio's raw renders.

Signals are numpy arrays: mono (n,) or stereo (n, 2). A mono sound is
measured as the game plays it, on both channels.
"""
import wave

import numpy as np
from scipy.signal import lfilter

ABSOLUTE_GATE = -70.0


def k_weighting(rate):
    """The two biquads of the K-weighting filter at any sample rate."""
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = np.tan(np.pi * f0 / rate)
    vh = 10 ** (gain / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ([(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0],
             [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    f0, q = 38.13547087602444, 0.5003270373238773
    k = np.tan(np.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    highpass = ([1.0, -2.0, 1.0], [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    return shelf, highpass


def _stereo(x):
    x = np.asarray(x, float)
    return np.stack([x, x], axis=1) if x.ndim == 1 else x


def _weighted_power(x, rate):
    """K-weighted power summed over the channels, sample by sample."""
    x = _stereo(x)
    (b1, a1), (b2, a2) = k_weighting(rate)
    y = lfilter(b2, a2, lfilter(b1, a1, x, axis=0), axis=0)
    return np.sum(y * y, axis=1)


def _blocks(power, rate, seconds, hop_seconds):
    n = int(round(seconds * rate))
    hop = int(round(hop_seconds * rate))
    if len(power) < n:
        power = np.concatenate([power, np.zeros(n - len(power))])
    c = np.concatenate([[0.0], np.cumsum(power)])
    starts = np.arange(0, len(power) - n + 1, hop)
    return (c[starts + n] - c[starts]) / n


def _lufs(mean_power):
    return -0.691 + 10 * np.log10(np.maximum(mean_power, 1e-20))


def integrated(x, rate):
    """Integrated loudness in LUFS (a sound shorter than a block is padded
    with silence to one 400 ms block)."""
    blocks = _blocks(_weighted_power(x, rate), rate, 0.4, 0.1)
    blocks = blocks[_lufs(blocks) > ABSOLUTE_GATE]
    if len(blocks) == 0:
        return -np.inf
    relative = _lufs(np.mean(blocks)) - 10
    blocks = blocks[_lufs(blocks) > relative]
    return float(_lufs(np.mean(blocks)))


def momentary(x, rate, hop=0.1):
    """Loudness of 400 ms windows every hop seconds, in LUFS."""
    return _lufs(_blocks(_weighted_power(x, rate), rate, 0.4, hop))


def short_term(x, rate, hop=0.1):
    """Loudness of 3 s windows every hop seconds, in LUFS."""
    return _lufs(_blocks(_weighted_power(x, rate), rate, 3.0, hop))


def loudness_range(x, rate):
    """Loudness range in LU: the spread of the short-term loudness between
    its 10th and 95th percentiles, gated 20 LU below its mean."""
    st = short_term(x, rate)
    st = st[st > ABSOLUTE_GATE]
    if len(st) == 0:
        return 0.0
    relative = _lufs(np.mean(10 ** ((st + 0.691) / 10))) - 20
    st = st[st > relative]
    return float(np.percentile(st, 95) - np.percentile(st, 10))


def read_wav(path):
    """A 16-bit PCM WAVE file as floats (mono (n,) or (n, channels)) and its rate."""
    with wave.open(path, 'rb') as w:
        rate, channels = w.getframerate(), w.getnchannels()
        data = np.frombuffer(w.readframes(w.getnframes()), '<i2').astype(float) / 32768
    return (data if channels == 1 else data.reshape(-1, channels)), rate


def read_f32(path):
    """A raw render of om2-audio: stereo float32 at 44100 Hz."""
    return np.fromfile(path, '<f4').astype(float).reshape(-1, 2)
