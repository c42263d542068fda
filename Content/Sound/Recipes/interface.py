"""Buttons, panels and the house."""

from Studio.filters import reverberated
from Studio.objects import bubble, chime, chimes, knock, spring, twinkles
from Studio.recipe import EFFECT, GAME, TICK, recipe
from Studio.sources import ROUND, glide, pitch, whoosh
from Studio.timeline import mix, series, swells


@recipe(GAME, "effect_dianji", TICK)
def button():
    return mix((0, bubble(620, 0.09)), (0, 0.3 * knock(1240, 0.05)))


@recipe(GAME, "effect_beginbutton", EFFECT)
def start_button():
    flourish = chimes(0.08, "C5 G5 C6 E6 G6", seconds=0.8)
    return reverberated(mix((0, bubble(350, 0.12)), (0.04, flourish), (0.4, 0.35 * twinkles(0.5, 8))))


@recipe(GAME, "effect_chooseroom", EFFECT)
def doorbell():
    return reverberated(chimes(0.17, "E6 C6", seconds=0.6), seconds=0.4)


@recipe(GAME, "effect_chongtian", EFFECT)
def page_turn():
    return mix((0, whoosh(0.34, 500, 900, 2000)), (0.1, 0.1 * glide(0.22, 700, 1500) * swells(0.22)))


@recipe(GAME, "effect_kuangtanchu", EFFECT)
def panel_opens():
    rise = glide(0.18, 300, 450, 880, harmonics=ROUND) * swells(0.18)
    return mix((0, 0.6 * rise), (0, 0.25 * whoosh(0.2, 700, 1600)), (0.16, 0.7 * chime("C6", 0.3)))


@recipe(GAME, "effect_kuangshouhui", EFFECT)
def panel_closes():
    drop = glide(0.2, 900, 520, 320, harmonics=ROUND) * swells(0.2)
    return mix((0, 0.6 * drop), (0, 0.25 * whoosh(0.2, 1500, 600)), (0.18, 0.6 * knock(pitch("G4"))))


@recipe(GAME, "effect_xuanzejuese", EFFECT)
def girl_chosen():
    return reverberated(mix((0, 0.5 * spring(0.25, 400, 700)), (0.12, chimes(0.09, "E6 D6 G6 C7", seconds=0.6))))


@recipe(GAME, "effect_housechange", EFFECT)
def house_changes():
    """As long as the cross-fade between the two houses."""
    building = series(0.11, [knock(pitch(note), 0.25) for note in "C4 G4 E4 C5 G4 E5 C5 G5".split()])
    finished = chimes(0.02, "C6 E6 G6", seconds=0.9)
    return reverberated(mix((0, 0.5 * whoosh(1.1, 400, 800, 2200)), (0, 0.6 * building), (0.92, finished),
                            (1, 0.4 * twinkles(0.6, 10))))
