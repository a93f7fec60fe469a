"""The penguin, who waddles about and slides at the player on its belly."""
from enemies.common import foe, standing
from kit import *

RADIUS = 0.4

BODY = grid("""
    y..2221.....
    .yy32211....
    .23yy1kk1...
    .2211wwkw...
    .2111wwwyyyo
    .21115wwooO.
    .QqqqqqqQ...
    2211wwww5...
    2111wwwww5..
    2111wwwww5..
    1111wwww55..
    11115ww554..
    1.1145544...
""")
FLIPPERS = strip("""
    ...32  ...32  ..332
    ...32  ..321  33221
    ..321  .321.  .11..
    ..21.  .21..  .....
""")
FEET = strip("""
    ........  ........  ........  ........
    ........  .....OOO  ........  ..ooy...
    ooy..OOO  .ooy....  .OO.ooy.  ....OOO.
""")
SLIDING = grid("""
    ...........y.2221....
    ......2222Q.yy2211...
    o..2223221q2211kk1...
    oo21111111q111wwkw...
    .o11111111q115wwwyyyo
    O.15wwwwwwQwww55wooO.
    ....4555555554.......
""")
SPRAY = strip("""
    i...  ..w.  .i..
    ..w.  i...  ...w
    .w.i  .i.w  w.i.
""")


def waddle(step):
    lean, bob = (0, 1, 0, -1)[step], step % 2
    body = BODY.cropped(0, 0, 14, 7).shifted(lean + 1, 0).cropped(0, 0, 14, 13).add(BODY.cropped(0, 7, 12, 6), 1, 7)
    picture = compose(16, 15, (body, 2, 1 - bob), (FLIPPERS[(0, 1, 2, 1)[step]], 2, 8 - bob), (FEET[step], 5, 12))
    return picture.outlined()


def slide(step):
    picture = compose(22, 9, (SLIDING, 1, 2), (FLIPPERS[2], 6, 2 + step % 2)).outlined()
    return picture.cropped(-3, 0, 30, 11).add(SPRAY[step], 0, 7)


def make(out):
    walk = out.animation("penguinWalk", 0.12, [standing(waddle(step), RADIUS) for step in range(4)])
    dash = out.animation("penguinSlide", 0.07, [standing(slide(step), RADIUS) for step in range(3)])
    out.profile("Penguin", foe(10, drops=1, radius=RADIUS, speed=1.2, damage=15, blood=True, canFall=False),
                sprite="penguinWalk0.png", animations=[walk, dash])
