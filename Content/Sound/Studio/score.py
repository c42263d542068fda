"""Plays the ABC scores on the sound font's instruments."""

from pathlib import Path

import mido
import numpy as np

from .filters import reverberated
from .mastering import at_level
from .timeline import RATE, looped
from .tools import read_wav, run, scratch_folder

SCORES = Path(__file__).resolve().parent.parent / "Scores"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

# Where each part sits: (level in LUFS, pan from -1 left to 1 right). The font's instruments differ
# widely in strength, so each part is played alone and measured rather than balanced by velocity.
SEATS = {
    "tune": (-20, 0),
    "reply": (-21, 0.1),
    "counter": (-28, 0.4),
    "sparkle": (-25, 0),
    "bass": (-25, 0),
    "chords": (-27, -0.4),
    "drums": (-31, 0.2),
}
# The tracks that abc2midi adds after a score's own voices, in this order.
ACCOMPANIMENT = ["chords", "drums"]


def _compile(score):
    with scratch_folder() as folder:
        report = run("abc2midi", score, "-o", folder / "score.mid")
        if "Error" in report or "Warning" in report:
            raise ValueError(f"{score.name}:\n{report}")
        return mido.MidiFile(folder / "score.mid")


def _part_names(score):
    voices = [line.split('"')[1] for line in score.read_text().splitlines() if line.startswith("V:")]
    return voices + ACCOMPANIMENT


def _play_alone(midi, track):
    conductor = midi.tracks[0]
    with scratch_folder() as folder:
        mido.MidiFile(ticks_per_beat=midi.ticks_per_beat, tracks=[conductor, track]).save(folder / "part.mid")
        run("fluidsynth", "-ni", "--reverb=0", "--chorus=0", f"--sample-rate={RATE}", "--audio-file-format=float",
            "-o", "synth.dynamic-sample-loading=1", "-F", folder / "part.wav", SOUND_FONT, folder / "part.mid")
        return read_wav(folder / "part.wav").mean(axis=0)


def _seated(sound, lufs, pan):
    return np.outer(np.sqrt([1 - pan, 1 + pan]), at_level(sound, lufs))


def _perform(name):
    """Returns the dry stereo mix, and the score's written length in seconds."""
    score = SCORES / f"{name}.abc"
    midi = _compile(score)
    parts = [_seated(_play_alone(midi, track), *SEATS[part])
             for part, track in zip(_part_names(score), midi.tracks[1:])]
    mixed = np.zeros((2, max(part.shape[1] for part in parts)))
    for part in parts:
        mixed[:, :part.shape[1]] += part
    return mixed, _written_seconds(midi)


def _written_seconds(midi):
    # Whole beats, because abc2midi ends each track a few ticks late.
    tempo = next(message.tempo for message in midi.tracks[0] if message.type == "set_tempo")
    beat = mido.tick2second(1, 1, tempo)
    return round(midi.length / beat) * beat


def music(name, hall_seconds):
    sound, seconds = _perform(name)
    return looped(seconds, reverberated(sound, hall_seconds, wet=0.35))


def jingle(name, seconds):
    """Mono. Bells would ring on for long, so the last third of `seconds` fades out."""
    sound = reverberated(_perform(name)[0].mean(axis=0), seconds=0.9)
    time = np.arange(len(sound)) / RATE
    return sound * np.interp(time, [seconds * 2 / 3, seconds], [1, 0]) ** 2
