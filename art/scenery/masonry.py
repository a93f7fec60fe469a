"""Repeating stonework, and the ground and wall tiles that are cut from it."""

import random

import numpy as np
from kit import Picture, rgba
from mapmaker.layout import CORNERS, E, N, S, STEPS, W

SIDE = 16  # art pixels of a tile
CORNER_RADIUS = 4.5
FADE_STEP = 6.5  # a stone this much deeper in the ground is one shade darker
FACING_SHADOW = 0.35  # how far a facing's shades sink below the ground's, or its lit edges rise
_Y, _X = np.mgrid[:3 * SIDE, :3 * SIDE]
_OWN = np.s_[SIDE:2 * SIDE, SIDE:2 * SIDE]


def blend(first, second, amount=0.5):
    return tuple(round(a + (b - a) * amount) for a, b in zip(rgba(first), rgba(second)))


def cobbles(*centres, squash=1.0):
    """Stone numbers for three by three tiles. A variant moves the first centre, so keep that in the middle."""
    def bond(variant):
        nudge = random.Random(variant)
        moved = [(centres[0][0] + nudge.uniform(-2, 2), centres[0][1] + nudge.uniform(-1.5, 1.5)), *centres[1:]]
        every = [(x + SIDE * i, y + SIDE * j) for x, y in moved for i in range(-1, 4) for j in range(-1, 4)]
        return np.argmin([np.hypot(_X - x, (_Y - y) * squash) for x, y in every], axis=0)
    return bond


def courses(width, height, stagger=0.5):
    """Stone numbers of bricks, planks or plates."""
    return lambda _variant: _Y // height * 100 + (_X + (_Y // height % 2) * int(width * stagger)) // width


def _relief(stones):
    """0 in a joint, 1 on a stone's shaded edge, 2 on its face and 3 on its lit edge."""
    def differs(dx, dy):
        return stones != np.roll(stones, (-dy, -dx), (0, 1))

    return np.select([differs(1, 0) | differs(0, 1), differs(0, -1) | differs(-1, 0), differs(0, 2)], [0, 3, 1], 2)


def _paint(shades, ramp):
    return np.array([rgba(colour) for colour in ramp])[np.clip(shades, 0, len(ramp) - 1)]


def _cell(dx, dy):
    return (_X // SIDE == 1 + dx) & (_Y // SIDE == 1 + dy)


def air_around(shape):
    """Where the air is in and around a ground tile."""
    air = np.zeros(_X.shape, bool)
    for side, step in STEPS.items():
        if shape & (side | CORNERS.get(side, 0)):
            air |= _cell(*step)
    middle = 1.5 * SIDE - 0.5
    for corner, sides in CORNERS.items():
        if shape & sides == sides:
            dx, dy = STEPS[corner]
            x, y = ((axis - middle) * way - (SIDE / 2 - CORNER_RADIUS) for axis, way in ((_X, dx), (_Y, dy)))
            air |= (x > 0) & (y > 0) & (np.hypot(x, y) > CORNER_RADIUS)
    return air


def air_over_slope(rising):
    return _Y < (3 * SIDE - 1 - _X if rising else _X)


def _depth(air):
    """Each pixel's distance from the air, and how far down the nearest air's surface it lies."""
    rim = air & ~(np.roll(air, 1, 0) & np.roll(air, -1, 0) & np.roll(air, 1, 1) & np.roll(air, -1, 1))
    if not rim.any():
        return np.full(air.shape, 99.0), np.zeros(air.shape)
    ys, xs = np.nonzero(rim)
    distances = np.hypot(_X[..., None] - xs, _Y[..., None] - ys)
    return np.where(air, 0, distances.min(axis=2)), _Y - ys[distances.argmin(axis=2)]


def ground(style, air, variant):
    """Stones that are bright at the surface and sink into the dark, under a cap of grass, snow or the like."""
    stones = style.ground_bond(variant)
    depth, below = _depth(air)
    relief = _relief(stones)
    stone_depth = np.bincount(stones.ravel(), depth.ravel())[stones] / np.bincount(stones.ravel())[stones]
    fade = np.minimum(stone_depth // FADE_STEP, 2).astype(int)
    shades = np.array([[1, 3, 4, 5], [1, 2, 3, 4], [1, 1, 2, 2]])[fade, relief]
    pixels = _paint(shades, ("k", *style.ground))

    drips = random.Random(variant + 9)
    fringe = np.repeat([drips.randint(0, style.cap_fringe) for _ in range(3 * SIDE // 2)], 2)
    thickness = len(style.cap) + fringe
    on_top = below >= depth * 0.55
    pixels[on_top & (depth <= thickness + 2)] = rgba(style.ground[0])
    layer = np.where(depth > thickness, len(style.cap) - 1, np.minimum(depth.round() - 2, len(style.cap) - 2))
    capped = on_top & (depth <= thickness + 1)
    pixels[capped] = _paint(layer.astype(int), style.cap)[capped]
    pixels[depth <= 1] = rgba("k")
    pixels[air] = 0
    return Picture(pixels[_OWN])


def wall(style, sky_sides=0, variant=0):
    """The back wall, broken off stone by stone where the sky is next to it."""
    stones = style.wall_bond(variant)
    dark, face, lit = style.wall
    picture = Picture(_paint(_relief(stones), (dark, face, face, lit))[_OWN])
    speckle = random.Random(variant)
    picture = picture.dots(dark, *((speckle.randrange(SIDE), speckle.randrange(SIDE)) for _ in range(variant % 4)))
    inset = 1 + _relief(stones)[_OWN][SIDE // 2] % 2 * style.wall_ragged
    y, x = np.mgrid[:SIDE, :SIDE]
    gaps = {N: y - inset[x], S: SIDE - 1 - y - inset[x], W: x - inset[y], E: SIDE - 1 - x - inset[y]}
    gap = np.min([np.full(x.shape, SIDE)] + [gap for side, gap in gaps.items() if sky_sides & side], axis=0)
    return picture.silhouette(blend(dark, "k")).where(gap >= -1).add(picture.where(gap >= 0))


def facing(style, variant=0):
    """The inside of a shell of ground: the ground's own stones, sunk in shadow, so that it reads as the body of the
    structure and never as a room."""
    stones = style.ground_bond(variant)
    deepest, deep, middle = style.ground[:3]
    ramp = (blend(deepest, "k", FACING_SHADOW), deepest, blend(deep, deepest, FACING_SHADOW),
            blend(deep, middle, FACING_SHADOW))
    return Picture(_paint(_relief(stones), ramp)[_OWN])


def slabs(style):
    """One repeat of the texture of terrain boxes."""
    tile = Picture(_paint(np.array([0, 2, 3, 4])[_relief(style.slab_bond(0))], style.ground)[_OWN])
    return tile.tiled(2 * SIDE, 2 * SIDE).dots(style.ground[2], (5, 4), (6, 4), (21, 12), (12, 19), (26, 27), (27, 27))
