"""Chooses the tiles of a grid's four layers. A layer is a dictionary from (column, row) to a key of the layout."""

import random

from . import layout
from .grid import BEAM, GROUND, POST, SECRET, SKY, SLOPE_UP, SLOPES, SOLID, WALL
from .layout import E, N, S, STEPS, W

EARTH = GROUND + SECRET + SLOPES
INLAY_CHANCE = 0.025
WALL_FEATURE_CHANCE = 0.07
PROP_CHANCE = 0.16
FLOOR_TRIM_CHANCE = 0.45
CEILING_TRIM_CHANCE = 0.35
FAR_CHANCE = 0.2


def _roll(purpose, *place):
    """A fraction that depends only on the place, so that an edit in one spot leaves the rest of the map alone."""
    return random.Random(repr((purpose, place))).random()


def _pick(count, purpose, *place):
    return int(_roll(purpose, *place) * count)


def _neighbours(sides, column, row, test):
    return sum(side for side in sides if test(column + STEPS[side][0], row + STEPS[side][1]))


def _ground(grid, column, row, sealed):
    """A sealed cell counts as ground here, so that a shell's ground is edged and capped only on its outside."""
    def is_open(*cell):
        return grid.at(*cell) not in EARTH and cell not in sealed

    shape = layout.ground_shape(_neighbours(STEPS, column, row, is_open))
    if shape == 0 and _roll("inlay", column, row) < INLAY_CHANCE:
        return ("inlay",)
    variant = _pick(layout.GROUND_VARIANTS.get(shape, 1), "ground", column, row)
    return "ground", shape, variant, layout.is_rounded(shape) and grid.is_walled(column, row)


def _wall(grid, column, row):
    def is_sky(*cell):
        return grid.at(*cell) not in EARTH + BEAM and not grid.is_walled(*cell)

    sky_sides = _neighbours((N, E, S, W), column, row, is_sky)
    if sky_sides:
        return "wall", sky_sides, 0
    in_the_open = _neighbours((N, E, S, W), column, row, lambda *cell: grid.at(*cell) != WALL) == 0
    if in_the_open and (column + row) % 2 == 0 and _roll("feature", column, row) < 2 * WALL_FEATURE_CHANCE:
        return "wall", 0, layout.WALL_PLAIN + _pick(layout.WALL_FEATURES, "which feature", column, row)
    return "wall", 0, _pick(layout.WALL_PLAIN, "wall", column, row)


def _facing(column, row):
    return "facing", _pick(layout.FACING_VARIANTS, "facing", column, row)


def _is_clear_floor(grid, column, row):
    """An unmarked cell in the middle of a floor: decoration never hides an object or hangs over a ledge."""
    return all(grid.at(column + dx, row) in WALL + SKY and grid.at(column + dx, row + 1) == GROUND for dx in (-1, 0, 1))


def _tile(grid, column, row, decoration, sealed):
    cell = grid.at(column, row)
    if cell == GROUND:
        return _ground(grid, column, row, sealed)
    if cell == BEAM:
        return "beam", _neighbours((E, W), column, row, lambda *other: grid.at(*other) != BEAM)
    walled = grid.is_walled(column, row)
    if cell in SLOPES:
        return "slope", cell == SLOPE_UP, walled
    if cell == POST:
        return "post", walled
    behind = _wall(grid, column, row) if walled else None
    at_wall_edge = behind is not None and behind[1] != 0
    has_room = _is_clear_floor(grid, column, row) and not at_wall_edge
    if has_room and _roll("prop", column, row) < PROP_CHANCE * decoration:
        return "prop", _pick(layout.PROPS, "which prop", column, row), walled
    return behind


def _foreground(grid, column, row, decoration, sealed):
    if grid.at(column, row) == SECRET:
        return _ground(grid, column, row, sealed)
    if grid.at(column, row) not in WALL + SKY:
        return None
    roll = _roll("trim", column, row)
    if grid.at(column, row + 1) == GROUND and roll < FLOOR_TRIM_CHANCE * decoration:
        return "floor_trim", _pick(layout.FLOOR_TRIMS, "which trim", column, row)
    if grid.at(column, row - 1) == GROUND and roll < CEILING_TRIM_CHANCE * decoration:
        return "ceiling_trim", _pick(layout.CEILING_TRIMS, "which trim", column, row)
    return None


def _far(_grid, column, row, density):
    """The far layer slides against the level, so it holds only what runs from top to bottom: stalks, pillars, pipes."""
    if _roll("far", column) >= FAR_CHANCE * density:
        return None
    return "far", _pick(layout.FAR_KINDS, "which far", column), _pick(layout.FAR_VARIANTS, "far piece", column, row)


def false_ground(grid, cells, layers, sealed):
    """What the ground would show if the open cells among these were solid, wherever the layers show something else:
    over those cells and the ground round them. A secret's panel of these tiles reads as the structure round it: rock
    or, beside the faced inside of a shell, more of that facing."""
    hollow = {cell for cell in cells if grid.at(*cell) not in EARTH + BEAM and cell not in sealed}
    solid = grid.filled(hollow, GROUND)
    around = _around(hollow)
    faced = bool(_around(around) & sealed)
    faces = {}
    for cell in cells | around:
        if solid.at(*cell) in GROUND + SECRET and cell not in sealed and cell in layers["Tiles"]:
            face = _facing(*cell) if faced and cell in hollow else _ground(solid, *cell, sealed)
            if face not in (layers["Tiles"][cell], layers["Foreground"][cell]):
                faces[cell] = face
    return faces


def _around(cells):
    """The cells and their eight neighbours."""
    return {(column + dx, row + dy) for column, row in cells for dx, dy in [(0, 0), *STEPS.values()]}


def _path(grid, column, row):
    if grid.at(column, row) in SOLID:
        return "path", "Blocked"
    if grid.at(column, row + 1) in SOLID:
        return "path", "Walkable"
    return None


def layers(grid, decoration, far_density, sealed=frozenset()):
    """The layers by name, from back to front. The sealed cells, inside shells of ground, are faced as the body of
    their structure and left bare, so that they never pass for a room."""
    rules = {
        "Background": lambda *cell: _far(grid, *cell, far_density),
        "Tiles": lambda *cell: _facing(*cell) if cell in sealed else _tile(grid, *cell, decoration, sealed),
        "Foreground": lambda *cell: None if cell in sealed else _foreground(grid, *cell, decoration, sealed),
        "Pathfinding": lambda *cell: _path(grid, *cell),
    }
    return {name: {cell: rule(*cell) for cell in grid.cells()} for name, rule in rules.items()}
