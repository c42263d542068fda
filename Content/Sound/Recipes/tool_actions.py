"""Tools that act once."""

from Studio.filters import reverberated
from Studio.objects import METAL, bubble, chimes, click, ring, spring, thud, twinkles
from Studio.recipe import EFFECT, GAME, recipe
from Studio.sources import ROUND, glide, grainy, noise, whoosh
from Studio.timeline import curve, mix, series, swells


@recipe(GAME, "effect_qudou", EFFECT)
def spot_pop():
    squeeze = glide(0.12, 500, 760, harmonics=ROUND) * swells(0.12)
    return mix((0, 0.2 * squeeze), (0.12, 0.5 * click(1800)), (0.12, bubble(520, 0.1)), (0.2, 0.3 * bubble(1100)))


@recipe(GAME, "effect_xiannvbang", EFFECT)
def magic_wand():
    sweep = chimes(0.04, "G5 A5 C6 D6 E6 G6 A6 C7 D7 E7")
    return reverberated(mix((0, sweep), (0, 0.15 * whoosh(0.6, 1500, 3000)), (0.4, 0.5 * twinkles(0.6, 12))))


@recipe(GAME, "effect_fadai", EFFECT)
def hair_tie():
    stretch = grainy(glide(0.2, 260, 480, harmonics=ROUND), 90) * swells(0.2)
    return mix((0, 0.5 * stretch), (0.2, 0.7 * click(2400)), (0.2, spring(0.35, 380, 560)))


def snip(hertz):
    blades = grainy(noise(0.08, 2500, 6000), 700) * curve(0.08, 0, 0.5, 1, 0)
    return mix((0, 0.7 * blades), (0.065, 0.6 * ring(METAL, hertz, 0.09)), (0.065, click(2000, 0.03)))


@recipe(GAME, "effect_jiandao", EFFECT)
def scissors():
    return series(0.19, [snip(2500), snip(2750)])


@recipe(GAME, "effect_tiepian", EFFECT)
def patch_sticks():
    return mix((0, click(1500, 0.09)), (0, 0.7 * thud(290, 0.11)), (0.05, 0.4 * bubble(750, 0.08)))


@recipe(GAME, "effect_diaoluo", EFFECT)
def patch_falls():
    peel = grainy(noise(0.1, 1200, 4000), 200) * swells(0.1)
    fall = glide(0.42, 1400, 1050, 700, 430, harmonics=ROUND) * curve(0.42, 0, 1, 0.9, 0.8, 0.6, 0)
    return mix((0, peel), (0.06, 0.5 * fall), (0.48, 0.8 * bubble(260, 0.1)))
