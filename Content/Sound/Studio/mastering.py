"""Brings every sound to the level of its kind, with clean ends."""

import numpy as np
from scipy.ndimage import minimum_filter1d, uniform_filter1d

from .filters import band, filtered, high_pass
from .timeline import frames, gain

# Rumble only wastes a small loudspeaker's travel, and children hear the top octave far better than adults do.
KEPT_BAND_HZ = (45, 10000)
PEAK_CEILING = gain(-4)
LIMITER_SECONDS = 0.006
LIMITER_PASSES = 4
SILENCE = gain(-54)
# Vorbis smears a sharp attack backwards; without room for that, the file would start with a step.
LEAD_IN_SECONDS = 0.005
FADE_IN_SECONDS = 0.001
FADE_OUT_SECONDS = 0.02
FILTER_MARGIN_SECONDS = 0.05
LOOP_START_SEARCH_SECONDS = 0.02
LOUDNESS_WINDOW_SECONDS = 0.1
LOUDNESS_GATE = 0.1
LUFS_OFFSET = -0.691


def k_weighting(hertz):
    """The ear's sensitivity, close to the broadcast standard's curve: deaf to rumble, 4 dB keener in the treble."""
    treble = hertz ** 2 / (hertz ** 2 + 1700 ** 2)
    return high_pass(hertz, 70) * np.sqrt(1 + 1.5 * treble)


def loudness(sound):
    """The level while `sound` is sounding. Windows are short, to suit effects; stereo counts the same as mono."""
    window = frames(LOUDNESS_WINDOW_SECONDS)
    weighted = filtered(np.pad(np.atleast_2d(sound), ((0, 0), (window, window))), k_weighting)
    power = uniform_filter1d(np.mean(weighted ** 2, axis=0), window)
    sounding = power[power > LOUDNESS_GATE * power.max()]
    return LUFS_OFFSET + 10 * np.log10(sounding.mean())


def at_level(sound, lufs):
    return sound * gain(lufs - loudness(sound))


def limited(sound):
    """Ducks smoothly round each peak that would pass the ceiling."""
    allowed = PEAK_CEILING / np.maximum(np.abs(np.atleast_2d(sound)).max(axis=0), PEAK_CEILING)
    span = frames(LIMITER_SECONDS)
    return sound * uniform_filter1d(minimum_filter1d(allowed, 2 * span, mode="wrap"), span, mode="wrap")


def trimmed(sound):
    audible = np.flatnonzero(np.abs(sound) > SILENCE * np.abs(sound).max())
    sound = sound[audible[0]:audible[-1]]
    position = np.arange(len(sound))
    fade_in = np.minimum(position / frames(FADE_IN_SECONDS), 1)
    fade_out = np.minimum(position[::-1] / frames(FADE_OUT_SECONDS), 1)
    return np.pad(sound * fade_in * fade_out, (frames(LEAD_IN_SECONDS), 0))


def started_quietly(loop):
    """Turns `loop` so that it begins a moment earlier, where the wave is at rest: its first start will not click."""
    ending = np.abs(np.atleast_2d(loop)[:, -frames(LOOP_START_SEARCH_SECONDS):]).max(axis=0)
    quietest = np.argmin(ending[:-1] + ending[1:]) + 1
    return np.roll(loop, len(ending) - quietest, axis=-1)


def master(sound, kind):
    if kind.loops:
        sound = started_quietly(band(sound, *KEPT_BAND_HZ))
    else:
        sound = trimmed(band(np.pad(sound, frames(FILTER_MARGIN_SECONDS)), *KEPT_BAND_HZ))
    # Limiting takes away some loudness, which the next pass gives back.
    for _ in range(LIMITER_PASSES):
        sound = limited(at_level(sound, kind.lufs))
    return sound
