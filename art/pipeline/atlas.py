"""Packs frames into one power-of-two picture with its property list."""
import plistlib
from pathlib import PurePosixPath

import numpy as np

from kit import Picture

from . import store
from .subjects import ArtError

_BORDER = 1  # each frame's edge pixels are repeated outwards, so that filtering never reaches a neighbour
_SIZES = [(width, height) for width in (2 ** n for n in range(5, 13)) for height in (width // 2, width)]


def pack(path, frames):
    """The two files of an atlas. `frames` maps names to (width, height, blob); equal frames share their place."""
    images = sorted({tuple(frame) for frame in frames.values()}, key=lambda image: (-image[1], -image[0], image[2]))
    for width, height in _SIZES:
        if places := _shelve(images, width, height):
            break
    else:
        raise ArtError(f"{path} does not fit into {_SIZES[-1]}")

    sheet = np.zeros((height, width, 4), np.uint8)
    for (w, h, blob), (x, y) in places.items():
        pixels = np.frombuffer(store.get(blob), np.uint8).reshape(h, w, 4)
        bordered = np.pad(pixels, ((_BORDER, _BORDER), (_BORDER, _BORDER), (0, 0)), "edge")
        sheet[y - _BORDER:y + h + _BORDER, x - _BORDER:x + w + _BORDER] = bordered

    texture = PurePosixPath(path).with_suffix(".png")
    rectangles = {name: [*places[tuple(frame)], *frame[:2]] for name, frame in frames.items()}
    return {str(texture): store.put(Picture(sheet).png()),
            path: store.put(plistlib.dumps({"texture": texture.name, "frames": rectangles}))}


def _shelve(images, width, height):
    """Places the images, tallest first, in rows; None when they do not fit."""
    places = {}
    x = y = row_height = 0
    for image in images:
        w, h = image[0] + 2 * _BORDER, image[1] + 2 * _BORDER
        if x + w > width:
            x, y, row_height = 0, y + row_height, 0
        if w > width or y + h > height:
            return None
        places[image] = (x + _BORDER, y + _BORDER)
        x, row_height = x + w, max(row_height, h)
    return places
