"""Pictures that never change: every operation returns a new one. x runs right and y down from the top left."""
import io

import numpy as np
from PIL import Image

from .palette import PALETTE, rgba


class Picture:
    def __init__(self, pixels):
        """`pixels` is an array of height x width x RGBA bytes, with straight alpha."""
        self.pixels = np.ascontiguousarray(pixels, np.uint8)
        self.height, self.width = self.pixels.shape[:2]

    @staticmethod
    def of(source):
        """A Picture from a Picture or a PIL image."""
        return source if isinstance(source, Picture) else Picture(np.array(source.convert("RGBA")))

    @property
    def mask(self):
        return self.pixels[..., 3] > 0

    def image(self):
        return Image.fromarray(self.pixels, "RGBA")

    def png(self):
        data = io.BytesIO()
        self.image().save(data, "PNG")
        return data.getvalue()

    def add(self, part, x=0, y=0):
        """With `part` drawn on top, its top left corner at (x, y)."""
        placed = part.cropped(-x, -y, self.width, self.height)
        return Picture.of(Image.alpha_composite(self.image(), placed.image()))

    def behind(self, part, x=0, y=0):
        return part.cropped(-x, -y, self.width, self.height).add(self)

    def painted(self, part, x=0, y=0):
        """Like add, but only where this picture is already drawn: stripes, windows, damage."""
        return self.add(part, x, y).where(self.mask)

    def erased(self, part, x=0, y=0):
        return self.where(~part.cropped(-x, -y, self.width, self.height).mask)

    def where(self, mask):
        return Picture(self.pixels * mask[..., None])

    def dots(self, colour, *points):
        pixels = self.pixels.copy()
        for x, y in points:
            if 0 <= x < self.width and 0 <= y < self.height:
                pixels[int(y), int(x)] = rgba(colour)
        return Picture(pixels)

    def cropped(self, x, y, width, height):
        """Any rectangle; what lies outside the picture is clear."""
        x, y = round(x), round(y)
        return Picture.of(self.image().crop((x, y, x + width, y + height)))

    def trimmed(self):
        return Picture.of(self.image().crop(self.image().getchannel("A").getbbox()))

    def padded(self, margin=1):
        return self.cropped(-margin, -margin, self.width + 2 * margin, self.height + 2 * margin)

    def centred(self, width, height):
        return self.cropped((self.width - width) // 2, (self.height - height) // 2, width, height)

    def shifted(self, dx, dy, wrap=False):
        if wrap:
            return Picture(np.roll(self.pixels, (dy, dx), (0, 1)))
        return self.cropped(-dx, -dy, self.width, self.height)

    def mirrored(self):
        return Picture(self.pixels[:, ::-1])

    def flipped(self):
        return Picture(self.pixels[::-1])

    def symmetric(self):
        """This left half with its mirror image to the right."""
        return Picture(np.hstack([self.pixels, self.pixels[:, ::-1]]))

    def rotated(self, degrees):
        """Clockwise about the centre. Quarter turns are exact; other angles keep the size, so pad first."""
        if degrees % 90 == 0:
            return Picture(np.rot90(self.pixels, -int(degrees // 90)))
        return Picture.of(self.image().rotate(-degrees, Image.NEAREST))

    def zoomed(self, factor):
        return self.resized(self.width * factor, self.height * factor)

    def resized(self, width, height):
        return Picture.of(self.image().resize((width, height), Image.NEAREST))

    def tiled(self, width, height):
        repeats = (-(-height // self.height), -(-width // self.width), 1)
        return Picture(np.tile(self.pixels, repeats)[:height, :width])

    def recoloured(self, old, new):
        """Swaps letters pairwise, so one ramp for another: recoloured(BLUE, RED)."""
        pixels = self.pixels.copy()
        for before, after in zip(old, new, strict=True):
            pixels[(self.pixels == rgba(before)).all(axis=2)] = rgba(after)
        return Picture(pixels)

    def silhouette(self, colour):
        return Picture(self.mask[..., None] * np.array(rgba(colour)))

    def tinted(self, colour, amount):
        """Blended towards a colour: haze on far things, a flash on hit ones."""
        pixels = self.pixels.astype(float)
        pixels[..., :3] += (np.array(rgba(colour)[:3]) - pixels[..., :3]) * amount
        return Picture(pixels.round()).where(self.mask)

    def faded(self, opacity):
        return Picture((self.pixels * np.array([1, 1, 1, opacity])).round())

    def outlined(self, colour="k", grow=True):
        """With a line around it; one pixel larger on each side unless `grow` is off."""
        inner = self.padded() if grow else self
        mask = np.pad(inner.mask, 1)
        around = mask[:-2, 1:-1] | mask[2:, 1:-1] | mask[1:-1, :-2] | mask[1:-1, 2:]
        return Picture((around & ~inner.mask)[..., None] * np.array(rgba(colour))).add(inner)


def blank(width, height, colour="."):
    return Picture(np.full((height, width, 4), rgba(colour)))


def grid(text):
    """A picture from rows of palette letters, parted by white space; "." is clear and short rows are filled with it."""
    rows = text.split()
    width = max(map(len, rows))
    return Picture([[PALETTE[letter] for letter in row.ljust(width, ".")] for row in rows])


def strip(text):
    """Several pictures drawn side by side, with blanks between them."""
    rows = [row.split() for row in text.strip().splitlines()]
    return [grid(" ".join(column)) for column in zip(*rows, strict=True)]


def compose(width, height, *layers):
    """Layers from back to front, each a picture or (picture, x, y)."""
    result = blank(width, height)
    for layer in layers:
        result = result.add(*layer) if isinstance(layer, tuple) else result.add(layer)
    return result
