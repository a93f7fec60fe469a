"""Draws a subject's pictures, enlarged and named, on one contact sheet."""
import io
import re

from PIL import Image, ImageDraw

from . import store, subjects

_WIDTH = 1500
_MAX_ZOOM = 6
_MAX_SIDE = 480
_GAP = 8
_LABEL_HEIGHT = 12
_LETTER_WIDTH = 6
_PAPER = (52, 58, 74, 255)
_BACKDROP = (104, 128, 148, 255)


def draw(subject, only):
    """Returns the path of the sheet."""
    record = subjects.make_all([subject])[subject]
    cells = [(name.removesuffix(".png"), _enlarged(image)) for name, image in _pictures(record) if re.search(only, name)]
    places, height = _lay_out(cells)
    sheet = Image.new("RGBA", (_WIDTH, height), _PAPER)
    for (label, image), (x, y) in zip(cells, places):
        ImageDraw.Draw(sheet).text((x, y), label)
        sheet.paste(Image.alpha_composite(Image.new("RGBA", image.size, _BACKDROP), image), (x, y + _LABEL_HEIGHT))
    path = store.CACHE / "sheets" / f"{subject.rsplit('/', 1)[-1]}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(path)
    return path


def _pictures(record):
    for frames in record["atlases"].values():
        for name, (width, height, blob) in frames.items():
            yield name, Image.frombytes("RGBA", (width, height), store.get(blob))
    for path, blob in record["files"].items():
        if path.endswith(".png"):
            yield path.rsplit("/", 1)[-1], Image.open(io.BytesIO(store.get(blob))).convert("RGBA")


def _enlarged(image):
    zoom = min(_MAX_ZOOM, _MAX_SIDE // max(image.size)) or min(1, (_WIDTH - 2 * _GAP) / image.width)
    return image.resize((int(image.width * zoom), max(1, int(image.height * zoom))), Image.NEAREST)


def _lay_out(cells):
    places = []
    x = y = bottom = _GAP
    for label, image in cells:
        width = max(image.width, len(label) * _LETTER_WIDTH) + _GAP
        if x + width > _WIDTH:
            x, y = _GAP, bottom
        places.append((x, y))
        x, bottom = x + width, max(bottom, y + _LABEL_HEIGHT + image.height + _GAP)
    return places, bottom
