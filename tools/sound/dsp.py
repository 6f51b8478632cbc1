"""The workbench: oscillators, filters, envelopes, reverb and meters.

A signal is a numpy array at RATE, of shape (n,) or (n, 2). Times are in seconds, levels in decibels.
Where a frequency is expected, a list of frequencies glides through them over the signal's length.
"""

import zlib

import numpy as np
from scipy import ndimage, signal

RATE = 44100

_random = np.random.default_rng(0)


def seed(name):
    """Restarts the noise from a sound's name, so that it renders the same alone or among the rest."""
    global _random
    _random = np.random.default_rng(zlib.crc32(name.encode()))


def uniform(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def glide(frequencies, count):
    points = np.log(np.atleast_1d(frequencies))
    return np.exp(np.interp(np.linspace(0, len(points) - 1, count), np.arange(len(points)), points))


def unit(sound):
    """Scaled to a peak of 1, so that the levels in a recipe mean the same for every ingredient."""
    return sound / np.abs(sound).max()


# Sources


def white(seconds):
    return _random.standard_normal(samples(seconds))


def wander(seconds, rate):
    """A smooth random curve between -1 and 1 that turns about `rate` times a second."""
    points = _random.uniform(-1, 1, int(seconds * rate) + 2)
    return np.interp(clock(seconds) * rate, np.arange(len(points)), points)


def tone(seconds, pitch, harmonics=1, vibrato=(0, 0)):
    """A sine, or a sawtooth of so many harmonics. The vibrato is (rate, depth as a share of the pitch)."""
    rate, depth = vibrato
    frequency = glide(pitch, samples(seconds)) * (1 + depth * np.sin(2 * np.pi * rate * clock(seconds)))
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return unit(sum(np.sin(n * phase) / n * (n * frequency < 16000) for n in range(1, harmonics + 1)))


def noise(seconds, centre, octaves=1.0):
    return band(white(seconds), centre, octaves)


# Filters


def lowpass(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "lowpass", fs=RATE, output="sos"), sound, axis=0)


def highpass(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "highpass", fs=RATE, output="sos"), sound, axis=0)


def band(sound, centre, octaves):
    """Keeps a bell-shaped band, whose centre may glide."""
    window = 1024
    padded = np.pad(sound, (0, window))
    frequencies, times, spectrum = signal.stft(padded, RATE, nperseg=window, noverlap=window * 7 // 8)
    centres = glide(centre, len(sound))[np.minimum((times * RATE).astype(int), len(sound) - 1)]
    distance = np.log2(np.maximum(frequencies, 1)[:, None] / centres) / octaves
    shaped = spectrum * np.exp(-2 * distance**2)
    return unit(signal.istft(shaped, RATE, nperseg=window, noverlap=window * 7 // 8)[1][: len(sound)])


def brighten(sound, corner, level):
    """Raises everything above the corner."""
    shelf = signal.sosfilt(signal.butter(1, corner, "highpass", fs=RATE, output="sos"), sound, axis=0)
    return sound + shelf * (gain(level) - 1)


def drive(sound, amount):
    """Soft distortion. Its overtones let a small speaker suggest a bass that it cannot play."""
    return unit(np.tanh(unit(sound) * amount))


# Envelopes


def fade(sound, start, end):
    ramp = np.arange(len(sound))
    curve = np.minimum(1, ramp / max(1, samples(start))) * np.minimum(1, ramp[::-1] / max(1, samples(end)))
    return (sound.T * curve).T


def strike(sound, attack=0.001):
    """Loud at once, then dying away by 50 dB over its length."""
    return unit(fade(sound * gain(np.linspace(0, -50, len(sound))), attack, 0.003))


def swell(sound, peak=0.5):
    """Rises until the share `peak` of its length, then falls."""
    return unit(sound * np.interp(np.linspace(0, 1, len(sound)), [0, peak, 1], [0, 1, 0]) ** 2)


def flutter(sound, rate, depth=0.7):
    return unit(sound * (1 + depth * wander(len(sound) / RATE, rate)))


# Putting together


def mix(*layers):
    """Adds up layers of (start, level, sound)."""
    length = max(samples(start) + len(sound) for start, _, sound in layers)
    total = np.zeros((length, *layers[0][2].shape[1:]))
    for start, level, sound in layers:
        total[samples(start) : samples(start) + len(sound)] += sound * gain(level)
    return total


def scatter(count, seconds, make, falloff=-12):
    """So many fresh sounds from `make`, strewn over a span, the last `falloff` decibels from the first."""
    shares = [(index + uniform(0, 0.9)) / count for index in range(count)]
    return unit(mix(*[(share * seconds, share * falloff + uniform(-5, 0), make()) for share in shares]))


def echo_of(sound, seconds):
    """The reverberation alone, in a hall that takes so long to fall silent; highs die sooner than lows."""
    if sound.ndim == 2:
        return np.stack([echo_of(channel, seconds) for channel in sound.T], axis=1)
    time = clock(seconds)
    dark = lowpass(white(seconds), 1800) * gain(-60 * time / seconds)
    bright = lowpass(white(seconds), 7000) * gain(-130 * time / seconds)
    response = np.pad(fade(highpass(dark + 0.4 * bright, 180), 0.012, 0), (samples(0.015), 0))
    return signal.fftconvolve(sound, response / np.linalg.norm(response))


def reverb(sound, seconds, level):
    return mix((0, 0, sound), (0, level, echo_of(sound, seconds)))


def wrap(sound, seconds):
    """Folds whatever rings on past the end back over the beginning, which makes a loop with no seam."""
    length = samples(seconds)
    return mix((0, 0, np.zeros((length, *sound.shape[1:]))),
               *[(0, 0, sound[start : start + length]) for start in range(0, len(sound), length)])


# Meters and mastering


def _powers(sound, window):
    """Mean power in overlapping windows, weighted for the ear as in ITU-R BS.1770."""
    shelved = signal.lfilter([1.53084, -2.65098, 1.16908], [1, -1.66366, 0.71260], sound, axis=0)
    weighted = signal.lfilter([1, -2, 1], [1, -1.98917, 0.98920], shelved, axis=0)
    power = (weighted**2).reshape(len(sound), -1).sum(axis=1)
    size = samples(window)
    return ndimage.uniform_filter1d(np.pad(power, size), size)[:: size // 8]


def loudness(sound):
    """Integrated loudness in LUFS. It is gated, so rests do not count."""
    powers = _powers(sound, 0.4)
    powers = powers[powers > powers.max() * 1e-5]
    return 10 * np.log10(powers[powers > powers.mean() / 10].mean()) - 0.691


def punch(sound):
    """Loudness of the loudest fifth of a second: how loud a short effect seems."""
    return 10 * np.log10(_powers(sound, 0.2).max()) - 0.691


def limit(sound, ceiling):
    """Ducks smoothly round every peak above the ceiling. It looks round the ends, so loops stay whole."""
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    needed = gain(ceiling) / np.maximum(peaks, gain(ceiling))
    size = samples(0.004) | 1
    held = ndimage.minimum_filter1d(needed, size, mode="wrap")
    return (sound.T * ndimage.uniform_filter1d(held, size, mode="wrap")).T


def master(sound, meter, target, ceiling=-3):
    """Brings a sound to its target on a meter. Limiting takes a little back, so it takes a few rounds."""
    for _ in range(3):
        sound = limit(sound * gain(target - meter(sound)), ceiling)
    return sound


def trim(sound):
    """Cuts off the tail that nobody can hear."""
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    return fade(sound[: np.flatnonzero(peaks > peaks.max() * gain(-48))[-1]], 0.0003, 0.04)
