"""The girl's laugh. Spoken in one go, "ha ha ha" sounds read aloud; a laugh is short puffs that fall in pitch."""

import numpy as np

from Studio.recipe import GAME, VOICE, recipe
from Studio.sources import noise
from Studio.speech import speak
from Studio.timeline import curve, frames, mix, normalised, series, swells

VOWEL_SECONDS = 0.12
BREATH_SECONDS = 0.13
VOWEL_THRESHOLD = 0.6
# (pitch in hertz, strength)
PUFFS = ((430, 0.85), (460, 1), (415, 0.9), (375, 0.75), (345, 0.55))


def puff(hertz):
    syllable = normalised(speak("Ha!", (hertz, 0.8 * hertz), pace=0.9))
    start = np.argmax(np.abs(syllable) > VOWEL_THRESHOLD)
    vowel = normalised(syllable[start:start + frames(VOWEL_SECONDS)] * curve(VOWEL_SECONDS, 0, 1, 1, 0.7, 0.3, 0))
    breath = noise(BREATH_SECONDS, 1000, 2400) * swells(BREATH_SECONDS)
    return mix((0, 0.2 * breath), (BREATH_SECONDS / 2, vowel))


@recipe(GAME, "hahaha", VOICE)
def giggle():
    return series(0.165, [strength * puff(hertz) for hertz, strength in PUFFS])
