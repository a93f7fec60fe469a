"""The figures that cross the title screen. Each stands on the bottom row of its frames."""
from bosses import professor
from enemies import animals, machines
from kit import *
from menus.painting import MENU_ATLAS
from player import ninja
from player.items import JET_PACK

FLAMES = strip("""
    lyl.lyl  lwl.lwl
    oyo.oyo  yly.yly
    .o...o.  oyo.oyo
    .......  .o...o.
    .......  .R...R.
""")

ALIEN = grid("""
    ...iiiiii...
    ..iwcccccb..
    .iwceeeegcb.
    .iceewkewkb.
    .iceekkekkb.
    .iccgeeeggb.
    ..bccgGGcb..
    ..45555443..
    .xvxvvyvVVg.
    .g.vvvvVV...
""")
ALIEN_LEGS = strip("""
    ...vV..vV...  ....vVvV....
    ..443..443..  ....4433....
""")

MACHINE = grid("""
    ...r..........
    ...3..........
    ..55555554....
    .5444444443...
    .544kkkkkk3...
    .544krpkrp3...
    .5444444443223
    .44yoyoyo32445
    .3333333332223
""")
TRACKS = strip("""
    12121212121.  21212121212.
    242.242.2421  132.232.2322
    21212121212.  12121212121.
""")


def footed(frames):
    """Cut alike, to what any of them covers."""
    left, top, right, bottom = compose(frames[0].width, frames[0].height, *frames).image().getbbox()
    return [frame.cropped(left, top, right - left, bottom - top) for frame in frames]


def flying_hero():
    packs = [compose(7, 14, JET_PACK, (flame, 0, 9)).outlined() for flame in FLAMES]
    return [compose(20, 22, (pack, 0, 6), (ninja.pose(body, lean=1), 2, 0))
            for pack, body in zip(packs, (ninja.LEAP, ninja.RISE))]


def fleeing_professor():
    figure = professor.pose(professor.CACKLE, professor.GLOAT)
    feet = figure.image().getbbox()[3] - 3
    body, legs = figure.cropped(0, 0, 20, feet), figure.cropped(0, feet, 20, 3)
    return [compose(20, 24, (legs.cropped(0, 0, 10, 3), -stride, feet - (stride > 0)),
                    (legs.cropped(10, 0, 10, 3), 10 + stride, feet - (stride < 0)), body) for stride in (1, 0, -1)]


def make(out):
    figures = {
        "paradeHero": flying_hero(),
        "walk": ninja.run(),
        "bee": [compose(14, 12, (animals.BEE, 0, 3), (wings, 3, 0)).outlined() for wings in animals.BEE_WINGS[:2]],
        "paradeUfo": [machines.saucer(step) for step in range(4)],
        "professorWalk": fleeing_professor(),
        "helmetAlien": [compose(12, 12, ALIEN, (legs, 0, 10)).outlined() for legs in ALIEN_LEGS],
        "machine": [compose(14, 12, MACHINE, (tracks, 0, 9)).outlined() for tracks in TRACKS],
    }
    for name, frames in figures.items():
        out.frames(name + "{}.png", footed(frames), MENU_ATLAS)
    out.frames("bat{}.png", footed([animals.bat(wing) for wing in animals.BAT_WINGS[:3]]), MENU_ATLAS, first=1)
