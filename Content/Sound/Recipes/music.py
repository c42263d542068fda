"""Which score is played where."""

from functools import partial

from Studio.recipe import EFFECT, GAME, MINIGAMES, MUSIC, recipe
from Studio.score import jingle, music

recipe(GAME, "music_logo", MUSIC)(partial(music, "title", hall_seconds=2.0))
recipe(GAME, "music_game", MUSIC)(partial(music, "house", hall_seconds=1.5))
recipe(MINIGAMES, "catbg", MUSIC)(partial(music, "find_cat", hall_seconds=1.1))
recipe(MINIGAMES, "fishbg", MUSIC)(partial(music, "fishing", hall_seconds=1.3))
recipe(MINIGAMES, "mousebg", MUSIC)(partial(music, "hit_mouse", hall_seconds=0.9))

recipe(GAME, "effect_jiesuo", EFFECT)(partial(jingle, "unlock", seconds=1.8))
recipe(GAME, "effect_roomjiesuo", EFFECT)(partial(jingle, "room_unlock", seconds=2.4))
recipe(GAME, "todressroom", EFFECT)(partial(jingle, "dressing_room", seconds=2.0))
recipe(MINIGAMES, "gamewin", EFFECT)(partial(jingle, "win", seconds=3.2))
recipe(MINIGAMES, "gameover", EFFECT)(partial(jingle, "game_over", seconds=3.2))
