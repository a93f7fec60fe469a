"""A flying saucer with a glass dome and lights that chase round its rim."""
from kit import *
from vehicles.common import vehicle

FRAMES = 6


def saucer(frame):
    dome = ball(14, 16, "Qqci").cropped(0, 0, 14, 9).dots("w", (4, 2), (3, 3), (5, 2), (3, 4))
    dome = dome.add(grid("Q.... Q...Q QQQ.Q"), 5, 5).outlined()
    disc = ball(30, 9, STEEL).painted(blank(30, 3, "V"), 0, 4).painted(blank(30, 1, "5"), 0, 3)
    for x in range(frame - FRAMES, 30, FRAMES):
        disc = disc.painted(grid("lw yl"), x, 4)
    belly = ball(16, 8, "1233").outlined()
    lens = box(6, 2, ["Gge", "gel", "eww"][min(frame, FRAMES - 1 - frame)], 1).outlined()
    return compose(32, 22, (dome, 8, 0), (belly, 7, 10), (lens, 12, 17), (disc.outlined(), 0, 7))


def make(out):
    frames = [saucer(frame) for frame in range(FRAMES)]
    vehicle(out, "Ufo", {"hp": 300, "damage": 20, "radius": 0.6}, frames[0],
            animations=[out.animation("ufo_idle", 0.08, frames)])
