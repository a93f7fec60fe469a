"""The look of the five settings: tilesets, terrain textures and backgrounds."""

from dataclasses import dataclass

import numpy as np
from kit import *
from mapmaker import layout, tmx
from mapmaker.settings import SETTINGS
from world.scenery import SECRET_PANEL

from . import backdrops, masonry
from .masonry import SIDE, blend, cobbles, courses
from .ornaments import *

ROUND_STONES = cobbles((8, 8), (1, 2), (9, 0), (15, 10))
LEDGES = cobbles((8, 7), (0, 3), (7, 0), (15, 11), (5, 13), squash=1.7)
BIG_ROCKS = cobbles((8, 8), (0, 1), squash=1.3)
PANEL_TINT = "1,1,1,1"  # a secret's panel shows its tile as drawn, so that light falls on it as on the tiles


@dataclass
class Style:
    ground: tuple  # five shades, from the deepest joint to a lit edge
    ground_bond: object
    cap: str  # from the surface down
    cap_fringe: int
    inlay: Picture  # found deep in the ground
    wall: tuple  # joint, face, lit edge
    wall_bond: object
    wall_ragged: int
    wall_features: list
    beam: str
    post: str
    props: list
    floor_trims: list
    ceiling_trims: list
    far: tuple  # the far columns' shades, from dark to light
    far_widths: tuple
    slab_bond: object = courses(16, 8)


def _dripstones(ramp):
    return [picture.recoloured("123", ramp) for picture in DRIPSTONES]


STYLES = {
    "forest": Style(
        ground=(blend("k", "D", 0.6), "D", "N", "n", blend("n", "t", 0.6)), ground_bond=ROUND_STONES,
        cap="eggG", cap_fringe=2, inlay=FOSSIL,
        wall=(blend("F", "2", 0.4), blend("G", "2", 0.62), blend("G", "3", 0.55)), wall_bond=courses(16, 8),
        wall_ragged=2, wall_features=[LATTICE, VINES[0].recoloured("F", "G"), CRACK, VINES[1]], beam=WOOD, post=WOOD,
        props=[shrub(GREEN), STONE_LANTERN, FERN, FENCE, MUSHROOMS, boulder(STEEL)],
        floor_trims=GRASS, ceiling_trims=VINES,
        far=("G", blend("G", "g"), blend("g", "e", 0.3)), far_widths=(4, 5, 3)),
    "caves": Style(
        ground=(blend("k", "D", 0.35), blend("D", "1", 0.4), blend("N", "V", 0.3), blend("n", "v", 0.25), "t"),
        ground_bond=LEDGES, cap="stn", cap_fringe=1, inlay=ORE,
        wall=(blend("k", "1", 0.6), blend("1", "V", 0.25), blend(blend("1", "V", 0.25), "2", 0.25)), wall_bond=BIG_ROCKS,
        wall_ragged=3, wall_features=[ORE, CRYSTALS, CRACK, FOSSIL], beam=WOOD, post=WOOD,
        props=[CRYSTALS, PICKAXE, MUSHROOMS.recoloured(RED, TEAL), BONES, boulder(WOOD),
               CRYSTALS.recoloured("Bbci", "Vvxp")],
        floor_trims=RUBBLE, ceiling_trims=_dripstones("DNn"),
        far=(blend("k", "D", 0.7), "D", blend("D", "N", 0.6)), far_widths=(6, 4, 7)),
    "snow": Style(
        ground=(blend("k", "U", 0.6), blend("U", "1"), "2", "3", "4"), ground_bond=LEDGES,
        cap="wwwic", cap_fringe=2, inlay=CRYSTALS,
        wall=(blend("B", "3", 0.45), blend("b", "3", 0.55), blend("c", "3", 0.55)), wall_bond=BIG_ROCKS, wall_ragged=3,
        wall_features=[CRYSTALS, CRACK, FOSSIL.recoloured("t", "i"), CRACK.mirrored()], beam="Bbci", post=WOOD,
        props=[SAPLING, SNOWMAN, FENCE.recoloured("t", "w"), boulder("235w"), SAPLING.mirrored(),
               STONE_LANTERN.recoloured("4", "w")],
        floor_trims=DRIFTS, ceiling_trims=_dripstones("bci"),
        far=("b", "c", "i"), far_widths=(10, 6, 13)),
    "factory": Style(
        ground=(blend("k", "1", 0.5), "1", "2", "3", "4"), ground_bond=courses(16, 8),
        cap="lyON", cap_fringe=0, inlay=COG,
        wall=(blend("D", "N", 0.45), blend("N", "2", 0.3), blend("n", "2", 0.45)), wall_bond=courses(8, 4),
        wall_ragged=0, wall_features=[GAUGE, VENT, COG, LATTICE.recoloured("tnND", "Q321")], beam=BRASS, post=STEEL,
        props=[VALVE, CONSOLE, FLASKS, FENCE.recoloured("tnN", "432"), VALVE.recoloured("yON", "432"), GAUGE],
        floor_trims=SCRAP, ceiling_trims=CABLES,
        far=("D", blend("D", "N"), blend("N", "O", 0.3)), far_widths=(6, 10, 4), slab_bond=courses(8, 8, 0)),
    "fortress": Style(
        ground=(blend("k", "1", 0.5), "1", "2", "3", "4"), ground_bond=courses(8, 4),
        cap="5443", cap_fringe=0, inlay=CRACK,
        wall=(blend("D", "2", 0.4), blend("N", "3", 0.4), blend("n", "3", 0.5)), wall_bond=courses(16, 8),
        wall_ragged=0, wall_features=[BANNER, ARROW_SLIT, LATTICE.recoloured("t", "y"), CRACK], beam=WOOD, post=RED,
        props=[ANCHOR, BOLLARD, SPEARS, STONE_LANTERN, FENCE.recoloured("tnN", "rRm"), BOLLARD.mirrored()],
        floor_trims=[tuft.recoloured("egG", "GGF") for tuft in GRASS[:2]],
        ceiling_trims=[PAPER_LANTERN, CABLES[1], VINES[1]],
        far=("1", blend("1", "2"), "2"), far_widths=(5, 3, 8)),
}


def _standing(picture):
    return blank(SIDE, SIDE).add(picture, (SIDE - picture.width) // 2, SIDE - picture.height)


def _cycled(pictures, index):
    """A short list is used again, mirrored."""
    picture = pictures[index % len(pictures)]
    return picture.mirrored() if index >= len(pictures) else picture


class Painter:
    """Has a method for each kind of tile in the layout."""

    def __init__(self, style):
        self.style = style

    def _before_wall(self, picture, walled):
        return masonry.wall(self.style).add(picture) if walled else picture

    def ground(self, shape, variant, walled):
        return self._before_wall(masonry.ground(self.style, masonry.air_around(shape), variant), walled)

    def inlay(self):
        return self.ground(0, 0, False).add(self.style.inlay.centred(SIDE, SIDE).faded(0.3))

    def slope(self, rising, walled):
        return self._before_wall(masonry.ground(self.style, masonry.air_over_slope(rising), 0), walled)

    def post(self, walled):
        shaft = tube(6, SIDE, self.style.post, vertical=True).add(blank(6, 2, self.style.post[0]), 0, 7)
        return self._before_wall(shaft.tinted(self.style.wall[1], 0.35).centred(SIDE, SIDE), walled)

    def prop(self, index, walled):
        return self._before_wall(_standing(self.style.props[index].tinted(self.style.wall[1], 0.2)), walled)

    def beam(self, ends):
        dark, shade, face, lit = self.style.beam
        picture = blank(SIDE, SIDE, shade)
        for y, colour in {0: "k", 1: lit, 2: face, 3: face, 4: dark, 11: face, 14: dark, 15: "k"}.items():
            picture = picture.add(blank(SIDE, 1, colour), 0, y)
        picture = picture.add(blank(SIDE, 6, blend(dark, "k", 0.3)), 0, 5)
        picture = picture.add(line(SIDE, 6, [(0, 5), (7, 0), (8, 0), (15, 5)], face, 2), 0, 5)
        picture = picture.dots(lit, (3, 12), (12, 12))
        end = compose(4, SIDE, blank(4, SIDE, "k"), (box(3, SIDE - 2, self.style.beam), 1, 1))
        if ends & layout.W:
            picture = picture.add(end)
        return picture.add(end.mirrored(), SIDE - 4) if ends & layout.E else picture

    def wall(self, sky_sides, variant):
        picture = masonry.wall(self.style, sky_sides, variant)
        if variant < layout.WALL_PLAIN:
            return picture
        return picture.add(self.style.wall_features[variant - layout.WALL_PLAIN].centred(SIDE, SIDE).faded(0.6))

    def facing(self, variant):
        return masonry.facing(self.style, variant)

    def floor_trim(self, index):
        return _standing(_cycled(self.style.floor_trims, index))

    def ceiling_trim(self, index):
        return _standing(_cycled(self.style.ceiling_trims, index).flipped()).flipped()

    def far(self, kind, variant):
        dark, face, lit = self.style.far
        width = self.style.far_widths[kind]
        column = blank(width, SIDE, face).add(blank(1, SIDE, lit))
        column = column.add(blank(width // 3, SIDE, dark), width - width // 3)
        joint = blank(width + 2, 2, lit).add(blank(width + 2, 1, dark), 0, 1)
        column = column.centred(SIDE, SIDE)
        return column.add(joint.centred(SIDE, 2), 0, 3 + 4 * variant) if variant else column

    def path(self, kind):
        return box(SIDE, SIDE, GREEN if kind == "Walkable" else RED).faded(0.5)


def tileset(style):
    painter = Painter(style)
    sheet = np.zeros((layout.SHEET_PIXELS, layout.SHEET_PIXELS, 4))
    step = layout.TILE_PIXELS + layout.SPACING
    for (kind, *details), index in layout.TILE_IDS.items():
        tile = getattr(painter, kind)(*details).zoomed(PIXEL).pixels
        y, x = (step * place for place in divmod(index, layout.COLUMNS))
        sheet[y:y + step, x:x + step] = np.pad(tile, ((layout.MARGIN,) * 2,) * 2 + ((0, 0),), "edge")
    return Picture(sheet)


def panel(out, setting, key):
    """A secret's panel that looks like one tile of a setting, at the tiles' pixel size. Returns its profile's name."""
    name = f"SecretPanel{setting.capitalize()}{layout.TILE_IDS[key]}"
    kind, *details = key
    picture = getattr(Painter(STYLES[setting]), kind)(*details)
    attributes = {"type": "SecretPanel", "color": PANEL_TINT, **SECRET_PANEL}
    out.drawn_profile(name, attributes, picture)
    return name


def make(out):
    for name, setting in SETTINGS.items():
        out.file(f"levels/{name}Tiles.png", tileset(STYLES[name]).png())
        out.file(f"levels/{name}.tsx", tmx.tileset_text(name, f"{name}Tiles.png"))
        out.picture(f"terrain{setting.number}.png", masonry.slabs(STYLES[name]))
        for plane, image in zip(("Back", "Front"), getattr(backdrops, name)()):
            out.picture(f"bkgs/blurredbkg{setting.number}{plane}.png", image)
