"""Hit the mouse, with a toy hammer."""

from functools import partial

from Studio.objects import knock, spring, thud
from Studio.recipe import EFFECT, MINIGAMES, recipe
from Studio.sources import ROUND, glide, pitch, whoosh
from Studio.timeline import mix, series, swells

# Missing lane after lane plays a chord.
LANE_NOTES = ("F4", "A4", "C5", "F5")


def squeak(seconds, *hertz):
    return glide(seconds, *hertz, harmonics=ROUND) * swells(seconds)


def miss(note):
    return mix((0, knock(pitch(note), 0.22)), (0, 0.5 * thud(pitch(note) / 2, 0.12)))


for lane, lane_note in enumerate(LANE_NOTES, 1):
    recipe(MINIGAMES, f"hit{lane}", EFFECT)(partial(miss, lane_note))


@recipe(MINIGAMES, "hitmouse", EFFECT)
def mouse_hit():
    return mix((0, thud(240, 0.14)), (0.01, 0.5 * spring(0.3, 420, 640)), (0.06, 0.4 * squeak(0.17, 1500, 2300, 1700)))


@recipe(MINIGAMES, "escape", EFFECT)
def mouse_escapes():
    snicker = series(0.09, [squeak(0.07, hertz, 1.25 * hertz, hertz) for hertz in (1900, 1750, 1600)])
    return mix((0, 0.45 * snicker), (0.2, whoosh(0.32, 2000, 1100, 600)))
