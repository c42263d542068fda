"""The girl's voice: Festival says the words, then Praat makes the speaker smaller and gives her a melody."""

from pathlib import Path
from typing import NamedTuple

import numpy as np

from .filters import band
from .timeline import RATE, frames
from .tools import read_wav, run, scratch_folder

HERE = Path(__file__).resolve().parent
# A child's vocal tract is shorter than a woman's, so all its resonances lie this much higher.
FORMANT_SHIFT = 1.14
DEFAULT_PACE = 0.8
# Below her lowest pitch there are only the thumps that re-pitching leaves between phones.
VOICE_BAND_HZ = (220, 9000)
RELEASE_SECONDS = 0.05
# The last syllable glides on into the consonant that closes it, rather than ending on a flat drone.
FINAL_FALL = 0.85


class Phone(NamedTuple):
    """Timed in seconds, as it falls once the formant shift has sped the speech up."""

    start: float
    end: float
    is_vowel: bool


def _say(text, pace, wav):
    printed = run("festival", "--batch", HERE / "say.scm", f'(say "{text}" {pace} "{wav}")')
    return [Phone(float(start) / FORMANT_SHIFT, float(end) / FORMANT_SHIFT, vowel == "+")
            for start, end, vowel in map(str.split, printed.splitlines())]


def _write_melody(phones, melody, path):
    vowels = [phone for phone in phones if phone.is_vowel]
    points = [point for vowel, syllable in zip(vowels, melody, strict=True)
              for point in zip(np.linspace(vowel.start, vowel.end, len(syllable)), syllable)]
    points.append((phones[-1].end + RELEASE_SECONDS, FINAL_FALL * melody[-1][-1]))
    path.write_text("time hertz\n" + "".join(f"{time} {hertz}\n" for time, hertz in points))


def speak(text, *melody, pace=DEFAULT_PACE):
    """`melody` has a tuple for each syllable: the pitches, in hertz, that its vowel passes through."""
    with scratch_folder() as folder:
        plain, contour, lively = folder / "plain.wav", folder / "melody.txt", folder / "lively.wav"
        phones = _say(text, pace, plain)
        _write_melody(phones, melody, contour)
        run("praat", "--no-pref-files", "--run", HERE / "enliven.praat", plain, contour, FORMANT_SHIFT, RATE, lively)
        speech = band(read_wav(lively), *VOICE_BAND_HZ)
    return speech[frames(phones[0].start):frames(phones[-1].end + RELEASE_SECONDS)]
