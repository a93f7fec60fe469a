"""Shaded shapes for big things, and computed pictures. A ramp is a string of letters from dark to light."""
import numpy as np
from PIL import Image, ImageDraw

from .palette import rgba
from .picture import Picture, blank

_LIGHT = np.array([-0.5, -0.62, 0.6])  # towards the light: left, up and out of the screen
_BAYER = (np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) + 0.5) / 16 - 0.5


def _coordinates(width, height):
    """The centres of the pixels, from -1 to 1 each way."""
    return np.meshgrid((np.arange(width) + 0.5) * 2 / width - 1, (np.arange(height) + 0.5) * 2 / height - 1)


def ramped(values, ramp, dither=0.0):
    """A picture from an array of 0..1, each value a step of the ramp; a "." in the ramp is clear."""
    height, width = values.shape
    threshold = np.tile(_BAYER, (height // 4 + 1, width // 4 + 1))[:height, :width]
    steps = np.clip(values * len(ramp) + threshold * dither, 0, len(ramp) - 1).astype(int)
    return Picture(np.array([rgba(letter) for letter in ramp])[steps])


def shaded(shape, ramp, bevel=1):
    """The silhouette of a picture as a plate: lit along its upper left edges, dark along the lower right."""
    dark, body, light = (ramp[0], ramp[0], ramp[-1]) if len(ramp) < 3 else ramp[-3:]

    def edge(dx, dy):
        return shape.mask & ~shape.shifted(dx, dy).mask

    lit, unlit = edge(0, 1) | edge(1, 0), edge(0, -bevel) | edge(-bevel, 0)
    plate = shape.silhouette(body).add(shape.silhouette(dark).where(unlit))
    plate = plate.add(shape.silhouette(light).where(lit & ~unlit))
    return plate.add(shape.silhouette(ramp[0]).where(edge(0, -1))) if bevel > 1 else plate


def box(width, height, ramp, radius=0, bevel=1):
    """A plate with corners rounded by `radius`; a ramp of one letter gives a flat one, as for every shape."""
    x, y = _coordinates(width, height)
    beyond_x = np.maximum(np.abs(x) * width / 2 - (width / 2 - radius), 0)
    beyond_y = np.maximum(np.abs(y) * height / 2 - (height / 2 - radius), 0)
    inside = np.hypot(beyond_x, beyond_y) <= max(radius - 0.3, 0)
    return shaded(blank(width, height, "w").where(inside), ramp, bevel)


def polygon(width, height, points, ramp, bevel=1):
    image = Image.new("RGBA", (width, height))
    ImageDraw.Draw(image).polygon([tuple(point) for point in points], fill="white")
    return shaded(Picture.of(image), ramp, bevel)


def line(width, height, points, ramp, thickness=1):
    image = Image.new("RGBA", (width, height))
    ImageDraw.Draw(image).line([tuple(point) for point in points], "white", thickness, "curve")
    return shaded(Picture.of(image), ramp)


def _rounded(x, y, ramp, dither):
    depth = np.sqrt(np.clip(1 - x * x - y * y, 0, 1))
    light = np.clip(x * _LIGHT[0] + y * _LIGHT[1] + depth * _LIGHT[2], -1, 1)
    return ramped(0.85 * ((light + 1) / 2) ** 1.7, ramp, dither)


def ball(width, height, ramp, dither=0.0):
    x, y = _coordinates(width, height)
    return _rounded(x, y, ramp, dither).where(x * x + y * y <= 1)


def tube(width, height, ramp, vertical=False, dither=0.0):
    """A cylinder seen from the side: a barrel, a pipe, a limb."""
    x, y = _coordinates(width, height)
    return _rounded(x, 0 * y - 0.35, ramp, dither) if vertical else _rounded(0 * x - 0.35, y, ramp, dither)


def gradient(width, height, ramp, dither=1.0):
    """The ramp from top to bottom."""
    return ramped((_coordinates(width, height)[1] + 1) / 2, ramp, dither)


def computed(width, height, function):
    """A picture from function(x, y) -> (r, g, b, a), numbers or arrays of 0..1; x and y are arrays from -1 to 1."""
    channels = [np.broadcast_to(channel, (height, width)) for channel in function(*_coordinates(width, height))]
    return Picture((np.clip(np.dstack(channels), 0, 1) * 255).round())


def glow(size, colour="w", falloff=2.0):
    """A soft round light."""
    red, green, blue = np.array(rgba(colour)[:3]) / 255
    return computed(size, size, lambda x, y: (red, green, blue, np.clip(1 - np.hypot(x, y), 0, 1) ** falloff))


def noise_field(width, height, cells=4, octaves=3, seed=0):
    """An array of smooth noise from 0 to 1 that repeats without a seam; `cells` bumps fit across it."""
    random = np.random.RandomState(seed)
    total = np.zeros((height, width))
    for octave in range(octaves):
        columns = cells << octave
        layer = random.rand(max(1, round(columns * height / width)), columns)
        total += _stretched(_stretched(layer, height).T, width).T / 2 ** octave
    return (total - total.min()) / (np.ptp(total) or 1)


def _stretched(rows, count):
    position = np.arange(count) * len(rows) / count
    index, t = position.astype(int), (position % 1)[:, None]
    t = t * t * (3 - 2 * t)
    return rows[index] * (1 - t) + rows[(index + 1) % len(rows)] * t
