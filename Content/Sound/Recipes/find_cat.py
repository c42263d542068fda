"""Find the cat."""

from Studio.filters import reverberated
from Studio.objects import knock, spring
from Studio.recipe import EFFECT, MINIGAMES, recipe
from Studio.sources import noise, tone
from Studio.timeline import curve, mix, swells

MEOW_HARMONICS = 12


def resonance(hertz, centre, width):
    return 1 / (1 + ((hertz - centre) / width) ** 2)


@recipe(MINIGAMES, "catmiaomiao", EFFECT)
def meow():
    """The mouth opens and closes again, so its two resonances travel through m-ee-a-oo."""
    seconds = 0.75
    hertz = curve(seconds, 560, 740, 810, 800, 750, 660, 520) * (1 + 0.025 * noise(seconds, 8, 45))
    jaw = curve(seconds, 500, 800, 1450, 1600, 1300, 850, 600)
    tongue = curve(seconds, 3300, 3600, 3100, 2600, 2100, 1600, 1300)
    harmonics = [(resonance(number * hertz, jaw, 350) + 0.8 * resonance(number * hertz, tongue, 450)) / number ** 0.6
                 for number in range(1, MEOW_HARMONICS + 1)]
    voice = tone(hertz, harmonics) + 0.04 * noise(seconds, 1500, 4500)
    return reverberated(voice * curve(seconds, 0, 0.5, 0.9, 1, 1, 0.8, 0.45, 0), seconds=0.3, wet=0.12)


@recipe(MINIGAMES, "junk", EFFECT)
def empty_box():
    dust = noise(0.25, 500, 2000) * swells(0.25)
    return mix((0, knock(330, 0.18)), (0, 0.25 * dust), (0.16, 0.8 * knock(247, 0.2)),
               (0.2, 0.5 * spring(0.4, 330, 200)))
