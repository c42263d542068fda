"""Fishing."""

from Studio.objects import METAL, bubbles, click, ring, thud
from Studio.recipe import EFFECT, LOOP, MINIGAMES, recipe
from Studio.sources import REEDY, glide, noise
from Studio.timeline import looped, mix, series, struck, wobble


@recipe(MINIGAMES, "rope", LOOP)
def reel():
    seconds, turns = 1.2, 3
    tooth_pitches = (1250, 1300, 1380, 1450, 1480, 1420, 1340, 1280) * turns
    teeth = [mix((0, ring(METAL, hertz, 0.04)), (0, 0.7 * click(2400, 0.015))) for hertz in tooth_pitches]
    ratchet = looped(seconds, mix((0.012, series(seconds / len(teeth), teeth))))
    return ratchet + 0.22 * noise(seconds, 500, 1800) * wobble(seconds, turns / seconds, 0.5)


@recipe(MINIGAMES, "damage", EFFECT)
def bad_catch():
    grumble = struck(glide(0.55, 330, 260, 170, harmonics=REEDY) * wobble(0.55, 16, 0.6), attack=0.01)
    splash = struck(noise(0.35, 700, 3500), attack=0.01)
    return mix((0, 0.7 * thud(160)), (0, 0.6 * splash), (0.03, 0.7 * grumble),
               (0.15, 0.25 * bubbles(0.35, 7, 300, 800)))
