"""Painted roadside boards that show in a picture what the player meets next: a wooden board on a stake,
swaying like the grass. What a board shows is drawn as the game draws it (the ninja in his own poses, the crate, the
fan, the buggy); the way he goes is a red trail of dashes, and the way to press a solid red arrow."""
from kit import *
from enemies.machines import COPTER, ROTOR
from player.ninja import CLING, RISE, STAND, TUCK, pose
from vehicles.car import BODY, GUN, WHEEL
from world.crates import CRATE
from world.doors import shutter
from world.hazards import spikes
from world.platforms import GIRDER, fan, rebound_block
from world.switches import PLATE_DOWN

FACE = (44, 34)  # the painted face; a rim of wood frames it
RIM = 2
STAKE_HEIGHT = 10
# What a board is painted on and held up by: a pale board on a bamboo stake outdoors; in the mine, where a pale board
# would glare out of the dim cave, a board of darker wood on a pit prop.
OUTDOORS = ("s", GREEN)
MINE = ("n", WOOD)
FRAME_SIZE = (48, 48)  # three tiles tall, so that the stake stands on the floor of the lowest one
INK = "R"  # the arrows

# Arrowheads: the end of a path, or of the arrow that says which way to press.
HEAD_RIGHT = grid("""
    R..
    RR.
    RrR
    RR.
    R..
""")
HEAD_UP = grid("""
    ..R..
    .RrR.
    RRRRR
""")
HEAD_DOWN = HEAD_UP.flipped()
# Which way to press: a solid arrow, where a path is dashed.
PRESS = grid("""
    ......R...
    ......RR..
    RRRRRRRrR.
    RrrrrrrrrR
    RRRRRRRrR.
    ......RR..
    ......R...
""").outlined()
# Lava on its way up.
RISING = grid("""
    ...m...
    ..mlm..
    .mlwlm.
    mlllllm
    mmmlmmm
    ..mlm..
    ..mmm..
""")
# Streaks of the wind that a fan blows upwards, and where they stand over it.
WIND = grid("""
    .c.
    cbc
    .b.
    .b.
    .B.
""")
GUSTS = ((2, 12), (6, 19), (10, 13), (15, 22), (19, 17), (23, 11), (26, 21), (28, 3), (3, 2))
BUGGY_AIM = 20  # degrees above the road
BULLET = grid("lyO").outlined()
DASH, DASH_GAP = 2, 3  # a path is a trail of square dashes, this wide and this far apart
CURVE_STEPS = 200  # points along a path, from which its dashes are picked
# The puff of air under a jump in mid-air.
PUFF = grid("""
    ..ww.ww..
    .wiwwwiw.
    wiiiiiiiw
    .wwiiiww.
""")


def rock(width, height, moss=True):
    """Ground as the level draws it: earth, with a lip of moss on top."""
    earth = box(width, height, "DNn")
    stones = [(x, y) for x in range(2, width - 2, 4) for y in range(4 + x % 3, height - 1, 5)]
    earth = earth.dots("n", *stones).dots("D", *((x + 1, y + 1) for x, y in stones))
    if moss:
        earth = earth.add(box(width, 2, "Gge"))
    return earth.outlined(grow=False)


def path(start, bend, end, head=None, head_at=(0, 0)):
    """The way that he goes, from `start` round `bend` to `end`, as a curve of dashes, ending in
    an arrowhead if it ends nowhere else."""
    def at(t):  # on the quadratic curve, from 0 to 1
        return tuple((1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * c for a, b, c in zip(start, bend, end))

    curve = [at(step / CURVE_STEPS) for step in range(CURVE_STEPS + 1)]
    dashes, travelled, last = [curve[0]], 0.0, curve[0]
    for point in curve[1:]:
        travelled += ((point[0] - last[0]) ** 2 + (point[1] - last[1]) ** 2) ** 0.5
        last = point
        if travelled >= DASH_GAP:
            dashes.append(point)
            travelled = 0.0
    trail = blank(*FACE)
    for x, y in dashes + [end]:
        trail = trail.add(box(DASH, DASH, INK), round(x - DASH / 2), round(y - DASH / 2))
    return (trail.add(head, *head_at) if head else trail).outlined(grow=False)


def double_jump():
    """He jumps from the floor, jumps again in the air over a puff, and lands on a block too high for one jump."""
    width, height = FACE
    floor = height - 2
    block_left, block_top = 30, 14
    return compose(
        width, height,
        (rock(width, 2), 0, floor),
        (rock(width - block_left, floor - block_top + 1), block_left, block_top),
        path((9, 17), (8, 7), (14, 7)),
        path((27, 6), (37, -1), (37, 9), HEAD_DOWN, (35, 10)),
        (PUFF, 14, 15),
        (pose(STAND), 0, floor - 15),
        (TUCK.outlined(), 14, 2),
    )


def wall_jump():
    """He presses against a wall to cling to it, and jumps from it to cling again higher up."""
    width, height = FACE
    floor = height - 2
    wall_left = 30
    cling = pose(CLING[0])
    return compose(
        width, height,
        (rock(width, 2), 0, floor),
        (rock(width - wall_left, height, moss=False), wall_left, 0),
        path((19, 19), (7, 12), (17, 6), HEAD_RIGHT, (18, 4)),
        (PRESS, 4, 20),
        (cling, wall_left - 12, floor - 15),
        (cling, wall_left - 12, 0),
    )


def plate_opens_gate():
    """A crate dropped into a pit comes to rest on the plate at its bottom, and the gate beside the pit rises."""
    width, height = FACE
    floor, pit_left, pit_width, pit_floor = 22, 15, 18, height - 3
    gate_left = pit_left + pit_width
    crate = CRATE.outlined()
    return compose(
        width, height,
        (rock(pit_left, height - floor), 0, floor),
        (rock(width - gate_left, height - floor), gate_left, floor),
        (rock(pit_width, height - pit_floor, moss=False), pit_left, pit_floor),
        (PLATE_DOWN.outlined(), pit_left, pit_floor - 4),
        (crate, pit_left + 4, pit_floor - 11),
        (crate, 2, floor - crate.height),
        path((9, floor - 12), (17, floor - 18), (20, floor - 7), HEAD_DOWN, (18, floor - 6)),
        (shutter(24).cropped(0, 12, 16, 12), gate_left - 1, 0),
        path((gate_left + 6, floor - 2), (gate_left + 6, floor - 4), (gate_left + 6, floor - 6),
             HEAD_UP, (gate_left + 4, floor - 9)),
    )


def flood():
    """Lava rises up a shaft, and he jumps from ledge to ledge ahead of it."""
    width, height = FACE
    wall, lava_top, low_ledge, high_ledge = 5, height - 10, 20, 12
    shaft = width - 2 * wall
    lava = gradient(shaft, height - lava_top, "lyyooOORRm", dither=0)
    lava = lava.dots(".", *((x, 0) for x in range(shaft) if x % 6 < 3))  # the crests of its waves
    right_ledge = width - wall - GIRDER.width
    return compose(
        width, height,
        (lava, wall, lava_top),
        (RISING, wall + 5, lava_top + 1),
        (RISING, wall + 12, lava_top + 1),
        (rock(wall, height, moss=False), 0, 0),
        (rock(wall, height, moss=False), width - wall, 0),
        (GIRDER, right_ledge, low_ledge),
        (GIRDER, wall, high_ledge),
        (pose(STAND).mirrored(), right_ledge - 1, low_ledge - 15),
        path((right_ledge + 1, 7), (16, -3), (12, high_ledge - 3), HEAD_DOWN, (10, high_ledge - 3)),
    )


def updraught():
    """He steps over a fan in the floor, and its wind carries him up to a ledge."""
    width, height = FACE
    ledge_left, ledge_top = 32, 12
    blower = fan(0).cropped(0, 30, 32, 10)
    floor = height - 2
    return compose(
        width, height,
        (rock(width, 2), 0, floor),
        (rock(width - ledge_left, floor - ledge_top), ledge_left, ledge_top),
        *((WIND, x, y) for x, y in GUSTS),
        (blower, 0, floor - blower.height + 1),
        (pose(RISE), 7, 3),
        path((20, 5), (30, -2), (37, ledge_top - 3), HEAD_DOWN, (35, ledge_top - 3)),
    )


def bounce():
    """Red blocks on springs over a pit of spikes throw him up as he lands, from one to the next."""
    width, height = FACE
    block, block_top = rebound_block(), 17
    pit = compose(width, 16, *((spikes(0), x, 0) for x in range(0, width, 14)))  # only its points show
    return compose(
        width, height,
        (pit, 0, height - 11),
        (block, 1, block_top),
        (block, width - block.width - 1, block_top),
        (pose(STAND), 0, block_top - 15),
        path((14, 4), (22, -8), (35, block_top - 4), HEAD_DOWN, (33, block_top - 4)),
    )


def buggy_fires():
    """The buggy aims its gun up at a copter while it is still far off, and shoots it down."""
    width, height = FACE
    floor = height - 2
    gun = GUN.cropped(13, 0, 19, 6).padded(6).rotated(-BUGGY_AIM).trimmed()  # its mount and barrel
    copter = compose(14, 12, (ROTOR[0], 0, 0), (COPTER, 2, 1)).outlined()
    bullets = [(BULLET, 25 + 3 * step, 5 - step * 2) for step in range(2)]  # from the muzzle to the copter
    return compose(
        width, height,
        (rock(width, 2), 0, floor),
        (gun, 7, 4),
        (BODY.cropped(0, 6, 30, 22), -3, floor - 22),
        (WHEEL, 2, floor - 8),
        (WHEEL, 16, floor - 8),
        *bullets,
        (copter, width - copter.width, 0),
    )


def board(picture, look):
    """The picture painted on a wooden board, which a stake holds up; `look` is what both are made of."""
    ground, stake_ramp = look
    face_width, face_height = FACE
    width, height = face_width + 2 * RIM, face_height + 2 * RIM
    face = compose(width, height, (box(width, height, WOOD, radius=1), 0, 0),
                   (box(face_width, face_height, ground), RIM, RIM), (picture, RIM, RIM)).outlined()
    stake = tube(2, STAKE_HEIGHT, stake_ramp, vertical=True)
    frame_width, frame_height = FRAME_SIZE
    stake_top = frame_height - 1 - STAKE_HEIGHT
    return compose(frame_width, frame_height, (stake, frame_width // 2 - 1, stake_top),
                   (face, (frame_width - face.width) // 2, stake_top - face.height + 1))


BOARDS = (("JumpTwiceSign", double_jump, OUTDOORS), ("WallJumpSign", wall_jump, OUTDOORS),
          ("PlateSign", plate_opens_gate, OUTDOORS), ("FloodSign", flood, MINE), ("UpdraughtSign", updraught, OUTDOORS),
          ("BounceSign", bounce, OUTDOORS), ("BuggySign", buggy_fires, OUTDOORS))


def make(out):
    for name, drawing, look in BOARDS:
        out.drawn_profile(name, {"type": "Plant", "radius": 0.3}, board(drawing(), look))
