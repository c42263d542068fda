"""Raw material: tones and noise."""

import numpy as np

from . import chance
from .filters import band
from .timeline import RATE, curve, duration, frames, normalised, swells

A4_HZ = 440
SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}

PURE = (1,)
ROUND = (1, 0.3, 0.1)
HOLLOW = (1, 0, 0.3, 0, 0.12)
REEDY = (1, 0.7, 0.5, 0.35, 0.2, 0.12, 0.06)


def pitch(note):
    """The frequency of a white key such as "G5"."""
    letter, octave = note
    return A4_HZ * 2 ** (int(octave) - 4 + SEMITONES_FROM_A[letter] / 12)


def tone(hertz, harmonics=PURE):
    """Follows the pitch curve `hertz`. Each harmonic's strength is a number or a curve."""
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(harmonics, 1))


def glide(seconds, *hertz, harmonics=PURE):
    return tone(curve(seconds, *hertz), harmonics)


def noise(seconds, low, high):
    """Noise between two frequencies. It loops without a seam."""
    return normalised(band(chance.gaussian(frames(seconds)), low, high))


def whoosh(seconds, *hertz):
    """A swell of air whose pitch moves through `hertz`."""
    centre = curve(seconds, *hertz)
    air = sum(noise(seconds, 20, min(hertz) / 2) * tone(centre * overtone) / overtone for overtone in (1, 1.7, 2.6))
    return normalised(air * swells(seconds))


def grainy(sound, hertz):
    """Roughens `sound` with about `hertz` grains a second, as bristles or cloth do."""
    return normalised(sound * np.abs(noise(duration(sound), hertz / 4, hertz)))
