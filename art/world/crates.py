"""What can be carried, broken or blown apart."""
import numpy as np

from kit import *

CRATE = grid("""
    ytttttty
    tNNNNntN
    tNNNntNN
    tNNntNnN
    tNntNnnN
    tntNnnnN
    ttNnnnnN
    ONNNNNNO
""")

EXPLOSIVE_CRATE = grid("""
    pppppppr
    prrlyrrR
    prrlyrrR
    prrlyrrR
    prrrrrrR
    prrlyrrR
    prrrrrrR
    RRRRRRRm
""")

# Cracks that run out inside a shard.
HAIRLINES = [[(9, 1), (11, 4), (10, 7)], [(25, 9), (23, 12), (24, 14)], [(14, 21), (17, 23), (18, 25)],
             [(28, 24), (30, 28)], [(2, 13), (5, 15)]]
CRACK = [(8, 1), (8, 2), (7, 3), (7, 4), (6, 5), (8, 5), (9, 6), (9, 7), (10, 8), (5, 6), (4, 7), (4, 8), (11, 9),
         (11, 10), (12, 11), (3, 9)]


def masonry(width, height, ramp, mortar, courses):
    """Courses of stones, each given as (height, the widths of its stones, how far it is shifted)."""
    wall, y = blank(width, height, mortar), 0
    for course_height, widths, shift in courses:
        course, x = blank(width, course_height), 0
        for stone in widths:
            course = course.add(box(stone - 1, course_height - 1, ramp), x, 0)
            x += stone
        wall = wall.add(course.shifted(shift, 0, wrap=True), 0, y)
        y += course_height
    return wall


def brick():
    wall = masonry(14, 14, "NOot", "D", [(5, (7, 7), 0), (5, (7, 7), 4), (5, (7, 7), 0)])
    return wall.dots("k", *CRACK).outlined()


# Where the shards of a cracked stone block meet, in a repeat of 32 art pixels; the texture has no seam.
SHARDS = [(5, 5), (16, 3), (26, 7), (10, 14), (21, 16), (30, 22), (3, 24), (14, 26), (24, 29)]
SHARD_FACES = "343343433"  # each shard's face, so that the pieces stand apart
JAG = 4.0  # art pixels that a crack wanders from a straight line


def stone():
    """Grey rock split into shards by dark cracks, each shard lit on its upper left: it looks ready to burst."""
    y, x = np.mgrid[:32, :32]
    jag = noise_field(32, 32, 8, 2, 7) * JAG
    distances = [np.hypot((x - cx + 16) % 32 - 16, (y - cy + 16) % 32 - 16) + jag * (-1) ** n
                 for n, (cx, cy) in enumerate(SHARDS)]
    shards = np.argmin(distances, axis=0)

    def differs(dx, dy):
        return shards != np.roll(shards, (-dy, -dx), (0, 1))

    crack = differs(1, 0) | differs(0, 1)
    lit = (differs(-1, 0) | differs(0, -1)) & ~crack
    shaded = (differs(2, 0) | differs(0, 2)) & ~crack & ~lit
    faces = np.array([rgba(SHARD_FACES[shard]) for shard in range(len(SHARDS))])[shards]
    pixels = np.where(crack[..., None], rgba("k"), np.where(lit[..., None], rgba("4"), faces))
    pixels = np.where(shaded[..., None], rgba("2"), pixels)
    rock = Picture(pixels).add(ramped(noise_field(32, 32, 8, 2, 4), "2....4", 0.4).faded(0.3))
    for points in HAIRLINES:
        hairline = line(32, 32, points, "1")
        rock = rock.add(hairline.silhouette("4").shifted(1, 1)).add(hairline)
    return rock


def splintering():
    knocks = [(start, noise(0.07, seed=seed).bandpass(hertz, 5).decay(3))
              for seed, (start, hertz) in enumerate(((0, 520), (0.04, 900), (0.1, 640), (0.19, 1200), (0.27, 760)))]
    return mix(noise(0.25, (7000, 1500)).decay(4) * 0.3, tone("sine", (170, 70), 0.12).decay() * 0.4, *knocks)


def crumbling():
    return noise(0.55, (3000, 500), 2).lowpass((2800, 500)).tremolo(19, 0.7).decay(1.6) + tone("sine", (110, 45), 0.2).decay()


def make(out):
    breakable = {"destructible": True, "serializable": True, "castShadows": True}
    crate = {"type": "Crate", **breakable}
    splinters = {"explosion": out.sound("sounds/crateBreak.wav", splintering(), 1)}
    out.profile("Crate", {**crate, "hp": 30}, sprite=out.frame("crate.png", CRATE.outlined()), sounds=splinters)
    out.profile("ExplosiveCrate", {**crate, "hp": 1, "explosive": True}, sounds=splinters,
                sprite=out.frame("crateExplosive.png", EXPLOSIVE_CRATE.outlined()))
    out.profile("DestructibleBrick", {**breakable, "hp": 20}, sprite=out.frame("brick.png", brick()),
                sounds={"explosion": out.sound("sounds/brickBreak.wav", crumbling(), -1)})
    out.profile("StoneBlock", {"castShadows": True, "width": 1.0, "height": 1.0},
                texture=out.picture("gameObjects/stoneBlock.png", stone().zoomed(PIXEL)))
