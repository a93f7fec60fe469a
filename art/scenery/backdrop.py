"""A canvas for the two background planes. Everything drawn on it wraps around sideways.

Drawings are laid out on a grid of WIDTH x HEIGHT and stored at SCALE times that, so that a stored pixel covers as
much of the screen as a sprite's pixel does when the picture is as wide as a 1280-point view."""

import math
import random

import numpy as np
from PIL import Image, ImageColor, ImageDraw

# No screen is squarer than 4:3, so the picture is always exactly as wide as the view and its copies join up.
# A 16:9 screen shows rows 30 to 210.
WIDTH, HEIGHT = 320, 240
SCALE = 2  # stored pixels to a unit of the layout
_BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]
_DITHER = (np.tile(_BAYER, (HEIGHT * SCALE // 4, WIDTH * SCALE // 4)) + 0.5) / 16
# The layout position of each stored pixel, for masks and blends.
ROWS, COLUMNS = np.mgrid[:HEIGHT * SCALE, :WIDTH * SCALE] / SCALE


def along_rows(values):
    """A column of values, one for each row of the layout, spread smoothly over the stored rows."""
    return np.interp(ROWS[:, 0], np.arange(len(values)), values)[:, None]


def rgb(color):
    return np.array(ImageColor.getrgb(color), float)


class Backdrop:
    def __init__(self, seed):
        self.image = Image.new("RGBA", (WIDTH * SCALE, HEIGHT * SCALE))
        self.random = random.Random(seed)

    def sky(self, *stops):
        """A vertical gradient through (row, colour) stops."""
        self.box(0, 0, WIDTH, HEIGHT, stops[0][1])
        for (top, _), (bottom, color) in zip(stops, stops[1:]):
            self.haze(color, top, bottom, 1)

    def tint(self, color, amount, bands=14):
        """Blends what is drawn so far towards a colour, in dithered bands."""
        pixels = np.array(self.image).astype(float)
        banded = (np.floor(np.clip(amount, 0, 1) * bands + 0.25 + _DITHER / 2) / bands)[..., None]
        pixels[..., :3] += (rgb(color) - pixels[..., :3]) * banded
        self.image = Image.fromarray(pixels.round().astype(np.uint8))

    def haze(self, color, top, bottom, strength):
        self.tint(color, np.clip((ROWS - top) / (bottom - top), 0, 1) * strength)

    def glow(self, color, x, y, radius, strength):
        self.tint(color, np.clip(1 - np.hypot(COLUMNS - x, ROWS - y) / radius, 0, 1) ** 2 * strength)

    def fill(self, mask, color):
        self.image.paste(color, mask=Image.fromarray(mask))

    def lift(self, rows):
        """Moves all up, to where the ground of a level, which mostly fills the lowest third, does not hide it."""
        rows *= SCALE
        self.image = Image.fromarray(np.pad(np.array(self.image)[rows:], ((0, rows), (0, 0), (0, 0)), "edge"))

    def _wrapped(self, shape, points, **style):
        """Draws with `points` in stored pixels."""
        draw = ImageDraw.Draw(self.image)
        for shift in (-WIDTH * SCALE, 0, WIDTH * SCALE):
            getattr(draw, shape)([(round(x) + shift, round(y)) for x, y in points], **style)

    def polygon(self, points, color):
        self._wrapped("polygon", [(x * SCALE, y * SCALE) for x, y in points], fill=color)

    def line(self, points, color, width=1):
        self._wrapped("line", [(x * SCALE, y * SCALE) for x, y in points], fill=color, width=width * SCALE)

    def box(self, x, y, width, height, color):
        left, top = round(x * SCALE), round(y * SCALE)
        self._wrapped("rectangle", [(left, top), (left + width * SCALE - 1, top + height * SCALE - 1)], fill=color)

    def oval(self, x, y, radius, color, squash=1):
        corners = [(x - radius, y - radius * squash), (x + radius, y + radius * squash)]
        self._wrapped("ellipse", [(x * SCALE, y * SCALE) for x, y in corners], fill=color)

    def wobble(self, *waves):
        """A value for each column that joins up at the edges: a sum of (cycles, amplitude) waves."""
        turn = COLUMNS[0] * math.tau / WIDTH
        return sum(size * np.sin(turn * cycles + self.random.uniform(0, math.tau)) for cycles, size in waves)

    def hills(self, row, color, rim, *waves):
        """Returns the top of the hills above each column of the layout."""
        skyline = row + self.wobble(*waves)
        self.fill(ROWS >= skyline, rim)
        self.fill(ROWS >= skyline + 2, color)
        return skyline[::SCALE]

    def spread(self, count):
        """Columns that are irregular but never bunched."""
        step = WIDTH / count
        return [int((index + self.random.uniform(0.1, 0.9)) * step) for index in range(count)]

    def cloud(self, x, y, length, lit, shade):
        puffs = [(x + along, 3 + math.sin(along / length * math.pi) * self.random.uniform(4, 10))
                 for along in range(0, length, 6)]
        for color, lift in ((lit, 1), (shade, -2)):
            for centre, radius in puffs:
                size = radius if lift > 0 else radius * 0.6
                self.oval(centre, y - size * 0.45 - lift, size * 1.3, color, squash=0.45)
