"""The old monitor that every cinematic is seen on."""
import numpy as np

from kit import *

LINES = 180


def screen(x, y):
    """Mid grey leaves the scene as it is."""
    scan = 1 + 0.1 * np.sign(np.sin((y + 1) * np.pi * LINES))
    corner = np.clip((1.22 - (x ** 8 + y ** 8) ** 0.5) * 3, 0, 1)
    level = 0.54 * scan * (1 - 0.16 * (x * x + y * y)) * corner
    return level, level * 1.02, level * 1.02, 1


def make(out):
    out.picture("crt/crt2.png", computed(160, 2 * LINES, screen))
    out.picture("crt/rollingBar.png", computed(128, 16, lambda x, y: (0.8, 0.9, 1, 0.3 * np.cos(y * np.pi / 2) ** 2)))
