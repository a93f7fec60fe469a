"""The boulders that line the outline of rock terrain. They fade into its black body."""

import math
import random

from kit import *

COUNT = 13
SIZE = 11
HEADROOM = 6  # clear rows above a rock: it sinks into a floor instead of hiding the feet that stand on it


def _rock(seed):
    chance = random.Random(seed)
    middle = (SIZE - 1) / 2
    turns = ((corner + chance.uniform(-0.3, 0.3)) * math.tau / 7 for corner in range(7))
    outline = [(middle + math.cos(turn) * middle * chance.uniform(0.85, 1.05),
                middle + math.sin(turn) * middle * chance.uniform(0.7, 0.95)) for turn in turns]
    crack = chance.randint(3, 6)
    rock = polygon(SIZE, SIZE, outline, "k123").dots("1", (crack, 4), (crack + 1, 5)).outlined()
    return rock.cropped(0, -HEADROOM, rock.width, rock.height + HEADROOM)


def make(out):
    out.frames("rock{}.png", map(_rock, range(COUNT)))
