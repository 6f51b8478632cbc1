"""What the effects are made of. Each material peaks at 1, and differs a little every time it is made."""

import numpy as np

from dsp import (band, clock, drive, fade, flutter, mix, noise, scatter, strike, swell, tone, uniform, unit,
                 white)

# The overtones of struck things, as multiples of their lowest.
WOOD = (1, 2.57, 4.2)
BLADE = (1, 1.48, 2.09, 2.76, 3.52, 4.41)
PLATE = (1, 1.59, 2.14, 2.3, 2.92, 3.6, 4.83, 6.1)
GLASS = (1, 2.76, 5.4)
COIN = (1, 1.72, 2.31)

# The resonances of a mouth, in hertz.
AH, OH, OO, UH = (730, 1150, 2500), (520, 860, 2450), (340, 720, 2300), (620, 1200, 2400)


def ring(overtones, pitch, seconds):
    """A struck body. Higher overtones are weaker and shorter, and each beats against a near twin."""
    def partial(index, ratio):
        length = seconds / (1 + 0.35 * index)
        return strike(tone(length, pitch * ratio) + 0.4 * tone(length, pitch * ratio * uniform(1.002, 1.007)))

    return unit(mix(*[(0, -3.5 * index, partial(index, ratio))
                      for index, ratio in enumerate(overtones) if pitch * ratio < 15000]))


def snap(centre, seconds=0.04):
    """The first instant of a blow."""
    return strike(noise(seconds, centre, 2), attack=0.0003)


def thump(pitch, seconds):
    """The weight of a blow: a drum skin that drops in pitch, under a knock that small speakers can play."""
    skin = drive(strike(tone(seconds, [pitch * 2.8, pitch * 1.3, pitch, pitch * 0.9, pitch * 0.8], harmonics=3)), 2)
    knock = drive(strike(noise(seconds * 0.7, [pitch * 9, pitch * 4], 1.5)), 2)
    return unit(mix((0, 0, skin), (0, -2, knock)))


def whoosh(seconds, centre, peak=0.5):
    return swell(noise(seconds, centre, 0.9), peak)


def rumble(seconds, centre):
    return strike(drive(flutter(noise(seconds, centre, 2), 18), 2), attack=0.01)


def stone(low=500, high=2200):
    pitch = uniform(low, high)
    return unit(mix((0, 0, strike(noise(uniform(0.04, 0.11), pitch, 1))), (0, -8, ring(WOOD, pitch / 2, 0.05))))


def rubble(count, seconds):
    return scatter(count, seconds, stone, falloff=-16)


def bone():
    return unit(mix((0, 0, ring(WOOD, uniform(550, 1400), 0.09)), (0, -8, snap(2500, 0.015))))


def coins(count, seconds, falloff=-8):
    return scatter(count, seconds, lambda: ring(COIN, uniform(2500, 4300), 0.28), falloff)


def chimes(pitches, step, seconds):
    return unit(mix(*[(index * step, 0, ring(GLASS, pitch, seconds)) for index, pitch in enumerate(pitches)]))


def sparkle(count, seconds):
    """Tiny bells from the pentatonic scale of D, which sits well on both themes."""
    scale = (2349, 2637, 3136, 3520, 4186, 4699, 5274)
    return scatter(count, seconds, lambda: ring(GLASS, scale[int(uniform(0, len(scale)))], 0.35))


def crackle(seconds, centre, density):
    """Sparks, about `density` of them a second."""
    sparks = white(seconds) * (np.abs(white(seconds)) > 2.2)
    bursts = np.maximum(0, flutter(np.ones(len(sparks)), density, depth=8)) ** 3
    return drive(band(sparks * bursts, centre, 2.5), 3)


def bowstring(pitch, seconds):
    twang = strike(tone(seconds, [pitch * 1.35, pitch, pitch, pitch * 0.97], harmonics=14, vibrato=(38, 0.03)))
    return unit(band(twang, [pitch * 7, pitch * 2], 2.5))


def throat(seconds, pitch, vowel, closing, growl=0.2):
    """A cry that moves from one vowel to another."""
    cords = tone(seconds, pitch, harmonics=40, vibrato=(7, 0.02)) + 0.08 * white(seconds)
    cords *= 1 + growl * np.sin(2 * np.pi * 34 * clock(seconds))
    formants = [(0, level, band(cords, [start, end], 0.5))
                for start, end, level in zip(vowel, closing, (0, -5, -14))]
    return unit(fade(mix(*formants, (0, -9, band(cords, pitch, 1))), 0.015, seconds * 0.6))


def trunk(seconds, pitch):
    """A mammoth's trumpeting."""
    blare = flutter(tone(seconds, pitch, harmonics=24, vibrato=(27, 0.035)), 70, depth=0.5)
    return unit(fade(band(drive(blare, 3), [1100, 1700, 1300, 700], 2), 0.05, seconds * 0.5))
