"""Plants, the crowns of trees and other things that only dress a level."""
import numpy as np

from kit import *

GRASS = grid("""
    .....e......
    .e...e....e.
    .e...g...e..
    ..g..g.e.g..
    e.g.Gg.g.g.e
    .gg.Gg.gG.g.
    .gGgGggGG.g.
    ..GgGGgGFgG.
    ..FGFGGFFGF.
""")

FERN = grid("""
    ......ee......
    .....ege......
    .ee...gG...ee.
    egge.egGe.egge
    g.Ggg.gG.ggG.g
    ...GgegGegG...
    .ee.GggGgG.ee.
    egggeGgGGeggge
    g.GGggGGggGG.G
    ....GGGFGG....
    .....FGFF.....
""")

FLOWERS = grid("""
    ..xp........
    .xlyx.......
    .vyOv...w5..
    ..vv...wly5.
    ...g...5yO4.
    ...g....54..
    e..g....g...
    .g.g.e.g..e.
    .ggGg..g.g..
    ..GgG.GgGG..
    ..FGFFGGF...
""")

SEAWEED = grid("""
    ....q...
    ...qQ...
    ...qQ...
    q...qQ..
    qQ..qQ..
    .qQ.qQ.q
    .qQqQ.qQ
    qQ.qQ.qQ
    qQ.qQ..Q
    .qQ.qQqQ
    .QF.QFQF
    ..QFQFF.
    ..QFQFF.
""")


# What every secret's panel is: shown from the start, and remembered once it has faded.
SECRET_PANEL = {"activated": True, "serializable": True}


def bent(plant, lean):
    """A plant on the floor of its tile, its tip `lean` pixels to the right."""
    rows = [(plant.cropped(0, y, plant.width, 1), (24 - plant.width) // 2 + round(lean * (1 - y / plant.height) ** 2),
             TILE - plant.height + y) for y in range(plant.height)]
    return compose(24, TILE, *rows)


def plant_profile(out, name, plant):
    stem = name.lower()
    leans = range(-4, 5)
    frames = dict(zip(leans, out.frames(stem + "{}.png", [bent(plant, lean) for lean in leans])))
    bends = [out.animation(f"{stem}_{side}", 0.07, [frames[sign * lean] for lean in (2, 4, 3, 0, -2, -1, 1, 0)])
             for side, sign in (("right", 1), ("left", -1))]
    out.profile(name, {"type": "Plant", "radius": 0.3}, sprite=frames[0], animations=bends)


def tuft(seed):
    """A clump of leaves: the view shows it 1.25 to 2.5 times as large."""
    random = np.random.RandomState(seed)
    clumps = [(ball(9, 7, GREEN, 0.9), x + random.randint(3), y + random.randint(2))
              for x, y in ((3, 0), (7, 1), (0, 4), (10, 4), (5, 6))]
    return compose(21, 14, *clumps).trimmed().outlined("F")


def make(out):
    for name, plant in (("Plant", GRASS), ("Fern", FERN), ("Flowers", FLOWERS), ("Seaweed", SEAWEED)):
        plant_profile(out, name, plant)
    out.frames("tree{}.png", [tuft(seed) for seed in range(5)])
    out.profile("Tree", {})
    out.profile("Lamp", {})
    out.profile("SecretPanel", {"color": "0.17,0.13,0.17,1", **SECRET_PANEL},
                sprite=out.frame("secretPanel.png", blank(TILE, TILE, "w")))
