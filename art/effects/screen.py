"""Pictures that cover or cross the whole screen: the flash, the iris, pencil strokes and the jets."""
import numpy as np

from kit import *


def pencil_strokes():
    y, x = np.mgrid[:128, :128]
    lines = np.random.RandomState(1).rand(64)[((x + y) // 2) % 64]
    shade = 0.55 * lines + 0.45 * noise_field(128, 128, 16, 3, 4)
    return computed(128, 128, lambda _x, _y: (shade, shade, shade, 1))


def jet():
    """From below, nose up; the left half is mirrored."""
    wing = polygon(18, 46, [(16, 15), (1, 30), (1, 33), (16, 31)], STEEL).dots("r", (6, 29), (7, 29), (6, 28), (7, 28))
    tail = polygon(18, 46, [(15, 32), (8, 39), (8, 41), (15, 39)], STEEL)
    missile = tube(2, 9, "45w", vertical=True).add(blank(2, 2, "r")).outlined()
    nacelle = tube(4, 20, STONE, vertical=True).add(blank(4, 1, "k"), 0, 1).outlined()
    flame = grid("lwwl yllo oyyo .oy. .oO. ..O.")
    half = compose(18, 46, (missile, 1, 22), wing.outlined(grow=False), tail.outlined(grow=False), (flame, 13, 40),
                   (nacelle, 12, 18))
    body = polygon(8, 38, [(3, 0), (4, 0), (6, 8), (6, 30), (4, 37), (3, 37), (1, 30), (1, 8)], STEEL)
    body = body.painted(blank(8, 4, "R")).add(ball(4, 8, "Bbci"), 2, 8).outlined()
    return half.symmetric().add(body, 13, 0).zoomed(4)


def make(out):
    out.frame("white.png", blank(4, 4, "w"))
    out.picture("gameOverMask.png", ball(120, 120, "w").zoomed(4))
    out.picture("pencil.png", pencil_strokes())
    out.picture("strokeNoise.png", computed(
        64, 64, lambda x, y: (noise_field(64, 64, 8, 2, 1), noise_field(64, 64, 8, 2, 2), 0, 1)))
    out.picture("cutscenes/jet.png", jet())
