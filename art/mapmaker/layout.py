"""Which tile stands where in a tileset. All settings share this layout, so a map can change its setting freely."""

TILE_PIXELS = 32
SHEET_PIXELS = 512
MARGIN, SPACING = 1, 2  # each tile's rim is repeated once around it, so that zooming never shows a neighbour
COLUMNS = (SHEET_PIXELS - 2 * MARGIN + SPACING) // (TILE_PIXELS + SPACING)

# A ground tile's shape is the set of its neighbours that are open air.
N, E, S, W, NE, SE, SW, NW = (1 << bit for bit in range(8))
STEPS = {N: (0, -1), E: (1, 0), S: (0, 1), W: (-1, 0), NE: (1, -1), SE: (1, 1), SW: (-1, 1), NW: (-1, -1)}
CORNERS = {NE: N | E, SE: S | E, SW: S | W, NW: N | W}

GROUND_VARIANTS = {0: 7, N: 4, S: 3, E: 3, W: 3}
WALL_PLAIN, WALL_FEATURES = 4, 4
FACING_VARIANTS = 3
FLOOR_TRIMS, CEILING_TRIMS, PROPS = 6, 4, 6
FAR_KINDS, FAR_VARIANTS = 3, 3


def ground_shape(open_neighbours):
    """Drops each corner that an open side already covers, which leaves 47 shapes."""
    for corner, sides in CORNERS.items():
        if open_neighbours & sides:
            open_neighbours &= ~corner
    return open_neighbours


def is_rounded(shape):
    """An outer corner is rounded off, so the tile exists twice: before the sky and before the back wall."""
    return any(shape & sides == sides for sides in CORNERS.values())


def _keys():
    for shape in sorted({ground_shape(mask) for mask in range(256)}):
        for variant in range(GROUND_VARIANTS.get(shape, 1)):
            for walled in (False, True) if is_rounded(shape) else (False,):
                yield "ground", shape, variant, walled
    yield ("inlay",)
    for walled in (False, True):
        yield from (("slope", rising, walled) for rising in (True, False))
        yield "post", walled
        yield from (("prop", index, walled) for index in range(PROPS))
    yield from (("beam", ends) for ends in (W | E, W, 0, E))
    yield from (("wall", 0, variant) for variant in range(WALL_PLAIN + WALL_FEATURES))
    yield from (("wall", sky_sides, 0) for sky_sides in range(1, 16))
    yield from (("floor_trim", index) for index in range(FLOOR_TRIMS))
    yield from (("ceiling_trim", index) for index in range(CEILING_TRIMS))
    yield from (("far", kind, variant) for kind in range(FAR_KINDS) for variant in range(FAR_VARIANTS))
    yield "path", "Walkable"
    yield "path", "Blocked"
    yield from (("facing", variant) for variant in range(FACING_VARIANTS))


TILE_IDS = {key: index for index, key in enumerate(_keys())}
