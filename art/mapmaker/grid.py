"""A level's text grid: what each cell is made of, where the marks are, and the collision shapes that follow."""

import textwrap

GROUND, BEAM, SECRET, SLOPE_UP, SLOPE_DOWN, POST, WALL, SKY = "#=%/\\|. "
SOLID = GROUND + BEAM
SLOPES = SLOPE_UP + SLOPE_DOWN
SCENERY = SOLID + SLOPES + SECRET + POST + WALL + SKY
CHUNK_TILES = 10


class Grid:
    """Cells are addressed (column, row) with row 0 at the top; places are metres from the bottom left."""

    def __init__(self, text):
        rows = textwrap.dedent(text).strip("\n").split("\n")
        self.width = max(map(len, rows))
        rows = [row.ljust(self.width) for row in rows]
        padding = "".join(cell if cell in GROUND + WALL else SKY for cell in rows[0])
        self.rows = [padding] * (-len(rows) % CHUNK_TILES) + rows
        self.height = len(self.rows)

    def cells(self):
        return ((column, row) for row in range(self.height) for column in range(self.width))

    def filled(self, cells, kind):
        """A copy with these cells made of another kind."""
        copy = Grid.__new__(Grid)
        copy.width, copy.height = self.width, self.height
        copy.rows = ["".join(kind if (column, row) in cells else cell for column, cell in enumerate(line))
                     for row, line in enumerate(self.rows)]
        return copy

    def at(self, column, row):
        """Beyond the border, the nearest cell goes on for ever."""
        return self.rows[min(max(row, 0), self.height - 1)][min(max(column, 0), self.width - 1)]

    def is_walled(self, column, row):
        """Whether the back wall is behind a cell. Marks, posts and corners take it from the open cells around them."""
        if self.at(column, row) in WALL + SKY + SECRET:
            return self.at(column, row) != SKY
        for reach in range(1, max(self.width, self.height)):
            around = [self.at(column + dx * reach, row + dy * reach) for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1))]
            if WALL in around or SKY in around:
                return around.count(WALL) >= around.count(SKY)
        return True

    def sealed_cells(self, occupied=frozenset()):
        """The back wall that ground closes in on every side, with nothing in it: the inside of a tower, a pillar or a
        block built as a shell. `occupied` holds the cells that objects stand in."""
        sealed, seen = set(), set()
        for start in self.cells():
            if start in seen or self.at(*start) in SOLID:
                continue
            region = self._region(start, lambda *cell: self.at(*cell) not in SOLID)
            seen |= region
            closed = all(0 < column < self.width - 1 and 0 < row < self.height - 1 for column, row in region)
            if closed and not region & occupied and all(self.at(*cell) == WALL for cell in region):
                sealed |= region
        return sealed

    def _region(self, start, belongs):
        """The cells that belong and can be reached from a cell, a step up, down or sideways at a time."""
        region, frontier = {start}, [start]
        while frontier:
            column, row = frontier.pop()
            for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
                cell = (column + dx, row + dy)
                inside = 0 <= cell[0] < self.width and 0 <= cell[1] < self.height
                if inside and cell not in region and belongs(*cell):
                    region.add(cell)
                    frontier.append(cell)
        return region

    def find(self, mark):
        """The cells that hold a mark, from left to right."""
        found = sorted(cell for cell in self.cells() if self.at(*cell) == mark)
        if not found:
            raise ValueError(f"the grid has no mark {mark!r}")
        return found

    def marks(self):
        return set("".join(self.rows)) - set(SCENERY)

    def patches(self, mark):
        """Each connected patch of a mark, from left to right."""
        seen = set()
        for start in self.find(mark):
            if start not in seen:
                patch = self._region(start, lambda *cell: self.at(*cell) == mark)
                seen |= patch
                yield sorted(patch)

    def box(self, cells):
        """(left, bottom, width, height) in metres around some cells."""
        columns, rows = zip(*cells)
        return min(columns), self.height - 1 - max(rows), max(columns) - min(columns) + 1, max(rows) - min(rows) + 1

    def collision_boxes(self):
        """Overlapping boxes, one for each whole floor, ceiling and wall: a seam in a surface would trip a runner."""
        solid = {cell for cell in self.cells() if self.at(*cell) in SOLID}
        boxes = set()
        for column, row in solid:
            if any(self.at(column, row + step) not in SOLID for step in (-1, 1)):
                boxes.add(_grow(solid, column, row, sideways_first=True))
            if any(self.at(column + step, row) not in SOLID for step in (-1, 1)):
                boxes.add(_grow(solid, column, row, sideways_first=False))
        return sorted(self.box([(left, top), (right, bottom)]) for left, top, right, bottom in boxes)

    def slope_triangles(self):
        """One triangle for each unbroken run of slope cells, as corners in metres."""
        for column, row in self.cells():
            kind = self.at(column, row)
            step = 1 if kind == SLOPE_UP else -1
            if kind not in SLOPES or (row + 1 < self.height and self.at(column - step, row + 1) == kind):
                continue
            length = 1
            while row >= length and self.at(column + step * length, row - length) == kind:
                length += 1
            foot, bottom = column + (kind == SLOPE_DOWN), self.height - 1 - row
            yield [(foot, bottom), (foot + step * length, bottom), (foot + step * length, bottom + length)]


def _grow(solid, column, row, sideways_first):
    """The largest all-solid rectangle around a cell, stretched along one axis and then along the other."""
    left, top, right, bottom = column, row, column, row
    for sideways in (sideways_first, not sideways_first):
        if sideways:
            while all((left - 1, r) in solid for r in range(top, bottom + 1)):
                left -= 1
            while all((right + 1, r) in solid for r in range(top, bottom + 1)):
                right += 1
        else:
            while all((c, top - 1) in solid for c in range(left, right + 1)):
                top -= 1
            while all((c, bottom + 1) in solid for c in range(left, right + 1)):
                bottom += 1
    return left, top, right, bottom
