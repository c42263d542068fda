"""What the mini-games share: button, countdown, stars and the clock."""

from Studio.filters import reverberated
from Studio.objects import bubble, chimes, knock
from Studio.recipe import EFFECT, MINIGAMES, TICK, recipe
from Studio.sources import HOLLOW, glide, pitch
from Studio.timeline import mix, series, struck


def beep(note, seconds):
    return struck(glide(seconds, pitch(note), harmonics=HOLLOW), attack=0.008)


@recipe(MINIGAMES, "button", TICK)
def button():
    return mix((0, knock(700, 0.08)), (0.045, 0.7 * bubble(800, 0.07)))


@recipe(MINIGAMES, "321", EFFECT)
def countdown():
    return reverberated(beep("G5", 0.45), seconds=0.3)


@recipe(MINIGAMES, "go", EFFECT)
def go():
    return reverberated(series(0.025, [beep(note, 0.9) for note in ("C5", "E5", "G5", "C6")]), seconds=0.3)


@recipe(MINIGAMES, "coin1", TICK)
def star_scores():
    return chimes(0.045, "E6 A6", seconds=0.25)


@recipe(MINIGAMES, "coin2", TICK)
def stars_appear():
    return chimes(0.04, "A5 D6 G6 D7", seconds=0.35)


def clock_steps(notes):
    return series(0.1, [mix((0, 0.5 * knock(1500, 0.04)), (0, beep(note, 0.28))) for note in notes.split()])


@recipe(MINIGAMES, "increasetime", EFFECT)
def time_gained():
    return clock_steps("D5 G5 B5 D6")


@recipe(MINIGAMES, "decreasetime", EFFECT)
def time_lost():
    return clock_steps("F5 D5 B4")
