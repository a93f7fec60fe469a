"""What can be carried, broken or blown apart."""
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


def stone():
    wall = masonry(32, 32, "2234", "1", [(8, (14, 18), 0), (8, (11, 9, 12), 5), (8, (17, 15), 9), (8, (12, 20), 2)])
    return wall.add(ramped(noise_field(32, 32, 8, 2, 4), "2....4", 0.4).faded(0.35))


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
