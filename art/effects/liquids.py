"""Blood stains and sprays, the drop that liquids are drawn with, spent cartridges, and the objects that keep them."""
import numpy as np

from kit import *
from effects.common import EFFECTS_ATLAS, cloud, progress, specks

BLOOD = "mRRr"
GLINT = [(15, 15), (15, 14), (16, 13), (17, 13)]  # the light on the splash's wet middle

CARTRIDGE = grid("""
    NO
    ly
    yO
    yO
""")


def stain(variant, stage):
    """On a tile's top edge, running further down with each stage."""
    random = np.random.RandomState(variant + 20)
    left, width = random.randint(1, 5), random.randint(7, 11)
    picture = blank(TILE, TILE).add(blank(width, 1, "r"), left, 0).add(blank(width - 2, 1, "R"), left + 1, 1)
    for x in range(left + 1, left + width - 1, 2):
        length = 1 + round(random.uniform(0.3, 2.6) * (stage + 0.5))
        picture = picture.add(blank(random.randint(1, 3), 2, "R"), x, 1).add(blank(1, length, "R"), x, 1)
        picture = picture.dots("m", (x, length + 1))
    return picture.dots("R", (left - 2, 0), (left + width + 1, 0))


def spray(variant, t):
    heart = cloud(28, 28, [(14 + dx * (1 + 3 * t), 14 + dy * (1 + 3 * t) + 6 * t * t, 3.6 * (1 - 1.5 * t))
                           for dx, dy in [(-1.5, 0), (1.5, -0.5), (0, -1.5)]], BLOOD)
    return heart.add(specks(28, 28, (14, 14), t, 12, 13, "mRr", variant, (10, 170), 13, 0.1, 2))


def screen_splash(variant):
    """A spatter on the glass, wherever the screen shows it: glinting drops that run nowhere, so that it never
    passes for blood spilt by whatever lies behind it."""
    random = np.random.RandomState(variant)
    blots = [(20, 18, 7)]
    for angle in random.uniform(0, 2 * np.pi, 9):
        reach = random.uniform(9, 17)
        blots += [(20 + np.cos(angle) * step, 18 + np.sin(angle) * step, radius)
                  for step, radius in [(6, 3), (reach * 0.62, 1.7), (reach, random.uniform(0.9, 2.2))]]
    return shaded(cloud(40, 40, blots, "R"), "mRr").dots("p", *GLINT).dots("w", GLINT[1])


def make(out):
    for variant, letter in enumerate("abcd"):
        out.frames(f"blood{variant}{{}}.png", [stain(variant, stage) for stage in range(3)], EFFECTS_ATLAS)
        out.frames(f"blood_{letter}_{{:04}}.png", [spray(variant, t) for t in progress(6)], EFFECTS_ATLAS, first=1)
        out.frame(f"blood{variant}.png", screen_splash(variant), EFFECTS_ATLAS)
    out.frame("drop.png", glow(28, falloff=0.6))
    out.frame("bulletClip.png", CARTRIDGE.zoomed(4))

    splat = noise(0.22, seed=2).bandpass((1400, 500, 250), 1.5).decay(2) * 2
    out.sound("sounds/movement/fall/funny_fall.wav", mix(tone("sine", (170, 55, 40), 0.3).decay(2), (0.02, splat)), 3)

    out.profile("ParticleManagerObject", {})
    out.profile("DebrisManagerObject", {})
