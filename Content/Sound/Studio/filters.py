"""Filters and reverberation. The filters treat a sound as a circle, so a seamless loop stays seamless."""

import numpy as np
from scipy.signal import fftconvolve

from . import chance
from .timeline import RATE, frames, struck

ROOM_TONE_HZ = (250, 5000)


def filtered(sound, response):
    """Scales each frequency of `sound` by `response(hertz)`."""
    length = sound.shape[-1]
    hertz = np.fft.rfftfreq(length, 1 / RATE)
    return np.fft.irfft(np.fft.rfft(sound) * response(hertz), length)


def low_pass(hertz, cutoff):
    return 1 / np.sqrt(1 + (hertz / cutoff) ** 6)


def high_pass(hertz, cutoff):
    return low_pass(cutoff, np.maximum(hertz, 1e-3))


def band(sound, low, high):
    return filtered(sound, lambda hertz: high_pass(hertz, low) * low_pass(hertz, high))


def reverberated(sound, seconds=0.6, wet=0.25):
    """Adds a room's tail, which makes `sound` longer. Each channel gets echoes of its own."""
    if sound.ndim > 1:
        return np.array([reverberated(channel, seconds, wet) for channel in sound])
    echoes = struck(band(chance.gaussian(frames(seconds)), *ROOM_TONE_HZ), attack=0.02)
    response = wet * echoes / np.linalg.norm(echoes)
    response[0] = 1
    return fftconvolve(sound, response)
