"""Running other programs and exchanging sound files with them."""

import subprocess
import warnings
from contextlib import contextmanager
from pathlib import Path
from tempfile import TemporaryDirectory

import numpy as np
from scipy.io import wavfile

from .timeline import RATE

# The encoder would otherwise pick one at random, and the same sound would give different bytes.
OGG_SERIAL = 1


@contextmanager
def scratch_folder():
    with TemporaryDirectory() as folder:
        yield Path(folder)


def run(*command):
    """Returns what the command printed."""
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed:\n{result.stdout}{result.stderr}")
    return result.stdout


def read_wav(path):
    with warnings.catch_warnings(action="ignore", category=wavfile.WavFileWarning):
        _, samples = wavfile.read(path)
    return samples.T.astype(float)


def write_ogg(sound, path, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    with scratch_folder() as folder:
        wav = folder / "sound.wav"
        wavfile.write(wav, RATE, sound.T.astype(np.float32))
        run("oggenc", "--quality", quality, "--serial", OGG_SERIAL, "--output", path, wav)
