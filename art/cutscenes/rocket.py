"""A brass rocket with the ninja at its porthole. It is drawn nose up; the game lays it on its side."""
import numpy as np

from cutscenes.cast import NINJA_HEAD
from kit import *


def rocket():
    outline = computed(30, 76, lambda x, y: (1, 1, 1, np.abs(x) < np.cos(np.abs(y - 0.22) / 1.22 * np.pi / 2) ** 0.6))
    hull = outline.painted(tube(30, 76, BRASS, vertical=True, dither=0.5)).painted(tube(30, 16, RED, vertical=True))
    for y in (16, 48, 64):
        hull = hull.painted(blank(30, 3).add(blank(30, 1, "N")).dots("l", *((x, 2) for x in range(2, 30, 4))), 0, y)
    window = ball(18, 18, ICE).painted(NINJA_HEAD.rotated(-90), 5, 2)
    hull = hull.add(ball(22, 22, STEEL).outlined(), 3, 21).add(window.outlined(), 5, 23)
    fin = polygon(16, 34, [(15, 0), (2, 16), (0, 33), (6, 25), (15, 20)], RED, 2).outlined()
    nozzle = polygon(20, 8, [(4, 0), (15, 0), (19, 7), (0, 7)], STONE).outlined()
    flame = ball(14, 16, "oyl").add(ball(8, 10, "lw"), 3, 2)
    return compose(56, 90, (flame, 21, 74), (nozzle, 17, 73), (fin, 1, 52), (fin.mirrored(), 37, 52), (hull.outlined(), 12, 0),
                   (box(3, 26, RED).outlined(), 26, 56))


def make(out):
    out.picture("cutscenes/rocket.png", rocket())
    out.picture("cutscenes/star.png", computed(4, 2, lambda x, y: (0.8, 0.9, 1, 0.55 - 0.55 * x)))
    roar = noise(12, 1800).lowpass((300, 600, 500)).tremolo(9, 0.2) + noise(12, seed=1).bandpass((1200, 2600)) * 0.2
    out.sound("cutscenes/rocket.mp3", roar.fade(2, 2))
