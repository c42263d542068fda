"""The only source of randomness. Seeded for each sound, so that none depends on which others are rendered."""

import random

import numpy as np

_generator = random.Random()


def seed(name):
    _generator.seed(name)


def between(low, high):
    return _generator.uniform(low, high)


def one_of(choices):
    return _generator.choice(choices)


def gaussian(count):
    return np.random.RandomState(_generator.getrandbits(32)).standard_normal(count)
