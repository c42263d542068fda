"""Coins, chests and gifts."""

from Studio.filters import reverberated
from Studio.objects import bubble, chimes, coin, coin_shower, knock, spring, thud, twinkles
from Studio.recipe import EFFECT, GAME, TICK, recipe
from Studio.sources import REEDY, glide, grainy, pitch, whoosh
from Studio.timeline import mix, swells


@recipe(GAME, "effect_bkbchuxian", EFFECT)
def coins_appear():
    return mix((0, 0.7 * bubble(330, 0.1)), (0.02, coin_shower(0.6, 20)))


@recipe(GAME, "effect_bkbfeiru", TICK)
def coin_flies():
    return mix((0, whoosh(0.14, 1200, 2400)), (0, 0.3 * glide(0.14, 900, 1800) * swells(0.14)))


@recipe(GAME, "effect_bkbzengjia", TICK)
def coin_arrives():
    return coin(pitch("C7"), 0.16)


def chest_opens_on(prize):
    hinge = grainy(glide(0.3, 210, 250, 340, harmonics=REEDY), 60) * swells(0.3)
    return reverberated(mix((0, 0.6 * knock(520)), (0.06, 0.5 * hinge), (0.36, 0.6 * thud(190)), (0.4, prize)))


@recipe(GAME, "effect_kaibaoxiangdaoju", EFFECT)
def chest_with_item():
    return chest_opens_on(mix((0, chimes(0.1, "F5 A5 C6 G5 B5 D6 G6", seconds=0.8)), (0.6, 0.5 * twinkles(0.5, 9))))


@recipe(GAME, "effect_kaibaoxiangjinbi", EFFECT)
def chest_with_coins():
    return chest_opens_on(mix((0, coin_shower(1.2, 42)), (0, 0.5 * chimes(0.07, "G5 C6 E6"))))


@recipe(GAME, "effect_liwudiaoluo", EFFECT)
def gift_lands():
    return mix((0, thud(170)), (0.03, 0.5 * spring(0.25, 260, 440)), (0.26, 0.5 * thud(220, 0.14)),
               (0.28, 0.35 * chimes(0.06, "A6 E7", seconds=0.35)))
