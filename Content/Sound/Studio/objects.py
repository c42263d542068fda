"""Small things that ring, knock and bubble, from which the effects are built."""

from . import chance
from .sources import ROUND, glide, noise, pitch, tone
from .timeline import curve, fading, mix, normalised, scatter, series, struck, wobble

# How a material rings: (frequency ratio, strength, share of the ringing time) for each of its modes.
GLASS = ((1, 1, 1), (2, 0.2, 0.6), (2.76, 0.15, 0.35), (5.4, 0.04, 0.15))
WOOD = ((1, 1, 1), (2.57, 0.4, 0.5), (4.1, 0.2, 0.3))
METAL = ((1, 1, 1), (1.51, 0.6, 0.8), (2.23, 0.4, 0.6), (2.92, 0.2, 0.4))

# Pentatonic, so that twinkles suit whichever music is playing.
TWINKLE_NOTES = ("C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7", "G7")


def ring(material, hertz, seconds):
    modes = ((0, strength * struck(glide(seconds * share, hertz * ratio))) for ratio, strength, share in material)
    return normalised(mix(*modes))


def chime(note, seconds=0.5):
    return ring(GLASS, pitch(note), seconds)


def chimes(gap, notes, seconds=0.5):
    return normalised(series(gap, [chime(note, seconds) for note in notes.split()]))


def twinkles(seconds, count):
    return normalised(fading(scatter(seconds, count, lambda: chime(chance.one_of(TWINKLE_NOTES), 0.35))))


def click(hertz, seconds=0.02):
    return normalised(struck(noise(seconds, hertz / 1.6, hertz * 1.6), attack=0.0005))


def knock(hertz, seconds=0.12):
    return mix((0, ring(WOOD, hertz, seconds)), (0, 0.3 * click(3 * hertz)))


def thud(hertz, seconds=0.2):
    """Rich in harmonics, because a small loudspeaker does not play the lowest one."""
    body = struck(glide(seconds, 1.8 * hertz, hertz, 0.85 * hertz, 0.8 * hertz, harmonics=ROUND))
    return mix((0, body), (0, 0.4 * click(5 * hertz, 0.05)))


def bubble(hertz, seconds=0.05):
    """A bubble's pitch rises as it nears the surface."""
    return struck(glide(seconds, hertz, 2 * hertz))


def bubbles(seconds, count, low, high):
    return normalised(scatter(seconds, count, lambda: bubble(chance.between(low, high), chance.between(0.02, 0.06))))


def spring(seconds, *hertz):
    return struck(tone(curve(seconds, *hertz) * wobble(seconds, 19, 0.12), ROUND))


def coin(hertz, seconds=0.2):
    return mix((0, ring(METAL, hertz, seconds)), (0, 0.2 * click(4000, 0.008)))


def coin_shower(seconds, count):
    return normalised(fading(scatter(seconds, count, lambda: coin(chance.between(1700, 2900)))))
