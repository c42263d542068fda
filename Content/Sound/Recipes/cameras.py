"""The photo studio's camera and the reporters'."""

from Studio import chance
from Studio.filters import reverberated
from Studio.objects import click, knock
from Studio.recipe import EFFECT, GAME, LOOP, recipe
from Studio.sources import REEDY, glide, noise, tone
from Studio.timeline import looped, mix, scatter, series, swells, wobble


def shutter(hertz):
    opens = mix((0, click(1.4 * hertz, 0.04)), (0, 0.4 * knock(hertz / 2, 0.04)))
    closes = mix((0, click(hertz, 0.08)), (0, 0.5 * knock(hertz / 4, 0.06)))
    return mix((0, opens), (0.015, 0.2 * noise(0.07, hertz, 2 * hertz) * swells(0.07)), (0.085, closes))


@recipe(GAME, "effect_camera", EFFECT)
def photo():
    winder = glide(0.22, 330, 420, 400, harmonics=REEDY) * wobble(0.22, 55, 0.8) * swells(0.22)
    return mix((0, shutter(2300)), (0.19, 0.06 * winder))


@recipe(GAME, "effect_jizhe", EFFECT)
def reporters():
    shutters = scatter(1.7, 11, lambda: shutter(chance.between(1600, 3200)))
    flashes_charging = scatter(1.3, 3, lambda: glide(0.4, 1500, 3200) * swells(0.4))
    return reverberated(mix((0, shutters), (0.2, 0.05 * flashes_charging)), seconds=0.4)


@recipe(GAME, "effect_niujingtou", LOOP)
def lens_ring():
    seconds, detents = 1, 14
    clicks = series(seconds / detents, [click(chance.between(1700, 2100), 0.04) for _ in range(detents)])
    gears = tone(310 * wobble(seconds, 2, 0.02), REEDY) * wobble(seconds, 2 * detents, 0.5)
    return looped(seconds, mix((0.02, clicks))) + 0.07 * gears + 0.1 * noise(seconds, 800, 3000)
