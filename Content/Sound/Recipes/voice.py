"""The girl's lines, each with the melody of its syllables in hertz."""

from functools import partial

from Studio.recipe import GAME, VOICE, recipe
from Studio.speech import speak


def line(name, text, *melody, **manner):
    recipe(GAME, name, VOICE)(partial(speak, text, *melody, **manner))


line("hi", "Hi!", (315, 395, 380, 295, 305), pace=0.7)
line("Looking_good", "Looking good!", (315, 350), (335, 290), (305, 385, 315, 250))
line("How_do_I_look", "How do I look?", (295, 340), (350, 335), (295, 280), (335, 395, 290))
line("Great", "Great!", (305, 405, 360, 260), pace=0.7)
line("I_love_it", "I love it!", (270, 280), (325, 405, 395), (295, 250))
line("cool", "Cool!", (350, 400, 370, 320), pace=0.75)
line("good", "Good!", (295, 380, 340, 260), pace=0.7)
line("Its_great", "It's great!", (280, 290), (305, 385, 370, 250))
line("Its_perfect", "It's perfect!", (280, 290), (360, 415, 385), (295, 250))
line("well_done", "Well done!", (305, 360, 350), (315, 395, 315), pace=0.72)
