"""Writes maps and tilesets in the Tiled editor's formats."""

import itertools
from dataclasses import dataclass, field
from xml.etree import ElementTree

from . import layout

PIXELS = layout.TILE_PIXELS
FORMAT_VERSION = "1.8"


@dataclass
class MapObject:
    """A box (left, bottom, width, height) or an outline of points, in metres from the map's bottom left."""

    type: str = ""
    name: str = ""
    box: tuple = None
    outline: list = None
    properties: dict = field(default_factory=dict)


def text(value):
    if isinstance(value, bool):
        return str(value).lower()
    if isinstance(value, (list, tuple)):
        return ",".join(map(text, value))
    if isinstance(value, MapObject):
        return value.name
    return f"{value:g}" if isinstance(value, float) else str(value)


def _element(parent, tag, **attributes):
    texts = {key: text(value) for key, value in attributes.items() if value != ""}
    return ElementTree.Element(tag, texts) if parent is None else ElementTree.SubElement(parent, tag, texts)


def _add_properties(parent, properties):
    if properties:
        holder = _element(parent, "properties")
        for name, value in sorted(properties.items()):
            kind = {bool: "bool", int: "int", float: "float"}.get(type(value), "")
            _element(holder, "property", name=name, type=kind, value=value)


def _add_object(group, thing, object_id, map_height):
    common = dict(id=object_id, name=thing.name, type=thing.type)
    if thing.outline:
        x, y = thing.outline[0]
        element = _element(group, "object", **common, x=x * PIXELS, y=(map_height - y) * PIXELS)
        points = " ".join(text(((px - x) * PIXELS, (y - py) * PIXELS)) for px, py in thing.outline)
        _element(element, "polygon" if len(thing.outline) > 2 else "polyline", points=points)
    else:
        left, bottom, width, height = (side * PIXELS for side in thing.box)
        top = map_height * PIXELS - bottom - height
        element = _element(group, "object", **common, x=left, y=top, width=width, height=height)
    _add_properties(element, thing.properties)


def _document(root):
    ElementTree.indent(root, " ")
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + ElementTree.tostring(root, "unicode") + "\n"


def map_text(width, height, tileset, properties, layers, groups):
    root = _element(None, "map", version=FORMAT_VERSION, orientation="orthogonal", renderorder="right-down",
                    width=width, height=height, tilewidth=PIXELS, tileheight=PIXELS, infinite=0,
                    nextlayerid=len(layers) + len(groups) + 1, nextobjectid=sum(map(len, groups.values())) + 1)
    _add_properties(root, properties)
    _element(root, "tileset", firstgid=1, source=tileset)
    layer_ids, object_ids = itertools.count(1), itertools.count(1)
    for name, tiles in layers.items():
        layer = _element(root, "layer", id=next(layer_ids), name=name, width=width, height=height,
                         visible=0 if name == "Pathfinding" else "")
        rows = ([layout.TILE_IDS.get(tiles[column, row], -1) + 1 for column in range(width)] for row in range(height))
        _element(layer, "data", encoding="csv").text = "\n" + ",\n".join(map(text, rows)) + "\n"
    for name, things in groups.items():
        group = _element(root, "objectgroup", id=next(layer_ids), name=name)
        for thing in things:
            _add_object(group, thing, next(object_ids), height)
    return _document(root)


def tileset_text(name, picture):
    root = _element(None, "tileset", version=FORMAT_VERSION, name=name, tilewidth=PIXELS, tileheight=PIXELS,
                    spacing=layout.SPACING, margin=layout.MARGIN, tilecount=layout.COLUMNS**2, columns=layout.COLUMNS)
    _element(root, "image", source=picture, width=layout.SHEET_PIXELS, height=layout.SHEET_PIXELS)
    for kind in ("Walkable", "Blocked"):
        _add_properties(_element(root, "tile", id=layout.TILE_IDS["path", kind]), {"Type": kind})
    return _document(root)
