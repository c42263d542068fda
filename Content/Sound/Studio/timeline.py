"""Time, envelopes and mixing. A sound is an array of samples; in stereo, one row for each channel."""

import numpy as np

from . import chance

RATE = 44100


def frames(seconds):
    return round(seconds * RATE)


def duration(sound):
    return sound.shape[-1] / RATE


def times(seconds):
    return np.arange(frames(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def normalised(sound):
    return sound / np.abs(sound).max()


def curve(seconds, *values):
    """Moves through `values`, which are spread evenly over the time."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def swells(seconds, count=1):
    """Rises from nothing to 1 and falls back, `count` times."""
    return np.sin(np.pi * count * times(seconds) / seconds) ** 2


def wobble(seconds, hertz, depth):
    """A factor that swings round 1: vibrato on a pitch, tremolo on a sound."""
    return 1 + depth * np.sin(2 * np.pi * hertz * times(seconds))


def struck(sound, attack=0.002):
    """Gives `sound` a quick start and lets it die away by its end."""
    seconds = duration(sound)
    time = times(seconds)
    return sound * np.minimum(time / attack, 1) * np.exp(-4 * time / seconds) * (1 - time / seconds)


def mix(*events):
    """Adds up (start in seconds, sound) pairs."""
    placed = [(frames(start), sound) for start, sound in events]
    mixed = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        mixed[start:start + len(sound)] += sound
    return mixed


def series(gap, sounds):
    return mix(*((index * gap, sound) for index, sound in enumerate(sounds)))


def scatter(seconds, count, make):
    """`count` sounds from `make`, at uneven times and strengths but with no long holes between them."""
    gap = seconds / count
    return mix(*(((index + chance.between(0, 1)) * gap, chance.between(0.35, 1) * make()) for index in range(count)))


def fading(sound):
    return sound * curve(duration(sound), 1, 0.8, 0.45, 0)


def looped(seconds, sound):
    """Makes `sound` last exactly `seconds`: whatever rings on past the end comes round into the start."""
    length = frames(seconds)
    channels = sound.shape[:-1]
    padded = np.concatenate([sound, np.zeros((*channels, -sound.shape[-1] % length))], axis=-1)
    return padded.reshape(*channels, -1, length).sum(axis=-2)
