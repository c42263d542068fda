"""How a recipe declares which file it makes and what kind of sound that is."""

from dataclasses import dataclass
from typing import Callable

GAME = "res/Sound/android"
MINIGAMES = "Minigames/Sound"


@dataclass(frozen=True)
class Kind:
    lufs: float
    loops: bool = False
    vorbis_quality: int = 5


MUSIC = Kind(lufs=-26, loops=True, vorbis_quality=3)
VOICE = Kind(lufs=-18)
EFFECT = Kind(lufs=-18)
# Heard at every tap, or many times on top of itself as coins fly, so kept a little lower.
TICK = Kind(lufs=-21)
# Heard for as long as a finger is down. The high quality keeps coding noise from marking the seam.
LOOP = Kind(lufs=-20, loops=True, vorbis_quality=7)


@dataclass(frozen=True)
class Recipe:
    folder: str
    kind: Kind
    make: Callable


RECIPES = {}


def recipe(folder, name, kind):
    """Decorates the function that returns the samples of `folder`/`name`.ogg."""

    def register(make):
        if name in RECIPES:
            raise ValueError(f"two recipes make {name}")
        RECIPES[name] = Recipe(folder, kind, make)
        return make

    return register
