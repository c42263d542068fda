"""What is heard while a finger holds a tool. Steady tones and wobbles fit a whole number of cycles in their loop."""

from Studio.objects import bubbles
from Studio.recipe import GAME, LOOP, recipe
from Studio.sources import REEDY, glide, grainy, noise, tone, whoosh
from Studio.timeline import looped, mix, series, swells, wobble


def strokes(seconds, count, floor):
    """The pressure of a hand that moves to and fro without lifting."""
    return floor + (1 - floor) * swells(seconds, count)


@recipe(GAME, "effect_xifashui", LOOP)
def shampoo():
    seconds = 2.4
    fizz = grainy(noise(seconds, 1800, 5500), 300)
    lather = looped(seconds, bubbles(seconds, 110, 700, 2200))
    big_bubbles = looped(seconds, bubbles(seconds, 14, 300, 650))
    return (0.7 * fizz + 0.6 * lather) * strokes(seconds, 6, floor=0.3) + 0.6 * big_bubbles


@recipe(GAME, "effect_linyu", LOOP)
def shower():
    seconds = 3
    spray = noise(seconds, 900, 6000)
    patter = grainy(noise(seconds, 400, 2500), 120)
    drops = looped(seconds, bubbles(seconds, 300, 800, 3000))
    return 0.6 * spray + 0.7 * patter + 0.55 * drops


@recipe(GAME, "effect_mianqian", LOOP)
def cotton_swab():
    seconds = 1.5
    fibres = grainy(noise(seconds, 1200, 3200), 600) * strokes(seconds, 6, floor=0.15)
    squeaks = [glide(0.09, hertz, 1.25 * hertz) * swells(0.09) for hertz in (1150, 1350, 1220)]
    return fibres + 0.12 * looped(seconds, mix((0.08, series(0.5, squeaks))))


@recipe(GAME, "effect_camo", LOOP)
def towel():
    seconds = 2
    there_and_back = [whoosh(0.45, *path) for path in ((600, 1100), (950, 520)) * 3]
    cloth = grainy(noise(seconds, 500, 2600), 220) * strokes(seconds, 6, floor=0.25)
    return cloth + 0.5 * looped(seconds, series(seconds / 6, there_and_back))


@recipe(GAME, "effect_chuifengji", LOOP)
def hair_dryer():
    seconds = 3
    air = noise(seconds, 250, 1600) + 0.3 * noise(seconds, 1600, 5000)
    speed = wobble(seconds, 1, 0.004)
    motor = tone(190 * speed, REEDY)
    fan = tone(1710 * speed)
    return air * wobble(seconds, 2 / seconds, 0.08) + 0.16 * motor + 0.07 * fan


@recipe(GAME, "effect_jiashi", LOOP)
def steamer():
    seconds = 3
    steam = noise(seconds, 2500, 5500) * strokes(seconds, 2, floor=0.55)
    simmer = looped(seconds, bubbles(seconds, 60, 180, 420))
    return 0.7 * steam + 0.15 * noise(seconds, 500, 1500) + 0.45 * simmer


@recipe(GAME, "effect_huazhuang", LOOP)
def make_up_brush():
    seconds = 1.8
    flicks = [grainy(whoosh(0.4, *path), 900) for path in ((1500, 2600), (2300, 1400)) * 2]
    return looped(seconds, series(seconds / 4, flicks)) + 0.08 * noise(seconds, 1500, 4500)


@recipe(GAME, "effect_tumo", LOOP)
def cream():
    seconds = 2.1
    smears = [grainy(whoosh(0.8, 380, peak, 450), 70) for peak in (900, 750, 1050)]
    squelch = looped(seconds, bubbles(seconds, 45, 350, 1000)) * strokes(seconds, 3, floor=0.2)
    return looped(seconds, series(seconds / 3, smears)) + 0.35 * squelch + 0.08 * noise(seconds, 300, 2000)
