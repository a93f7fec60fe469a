"""The guns that stay put: the pop-up cannon, the triple cannon and the Gauss turret."""
from enemies.common import foe, gun_sounds
from kit import *

GUN_HEAD = grid("""
    ..45543..
    .45w5443.
    455443rl2
    45443322.
    34433322.
    3333222..
    .yOyOON..
""")
BARREL = grid("......yl 445555yy 333333OO ......NN")
HATCH = grid(".ykkyykkyykk. 4444433333332")
MUZZLE_FLASH = grid(".y.. yllw yllw .y..")


def cannon(rise, recoil=0, flash=False):
    """`rise` runs from 0, sunk in its hatch, to 9. The floor lies under row 15."""
    top = 11 - rise
    gun = compose(26, 16, (tube(4, 10, STEEL, vertical=True), 11, top + 6), (BARREL, 13 - recoil, top + 3),
                  (GUN_HEAD, 8, top + 1)).outlined(grow=False).cropped(0, 0, 26, 15).cropped(0, 0, 26, 18)
    gun = gun.add(HATCH.outlined(), 5, 13)
    return (gun.add(MUZZLE_FLASH, 22 - recoil, top + 3) if flash else gun).cropped(0, 0, 26, 16)


def triple_cannon(lamp):
    """The dome fills the lower half of its tile; the barrels point along the three shots."""
    picture = blank(24, 20)
    for tip in ((3, 9), (12, 4), (21, 9)):
        barrel = line(24, 20, [(12, 14), tip], STEEL, 3).add(box(3, 3, BRASS), tip[0] - 1, tip[1] - 1)
        picture = picture.add(barrel.outlined(grow=False))
    dome = ball(15, 14, RED).cropped(0, 0, 15, 7).add(grid(f".k. k{lamp}k .k."), 6, 2)
    return picture.add(dome.outlined(), 4, 8).add(HATCH.outlined(), 5, 15).cropped(0, 0, 25, 20)


def gauss_turret():
    """A coil gun that turns about its green core."""
    return grid("""
        ....kkkk......
        ...k5543kkkkk.
        ..k54ee3kqkqkk
        ..k4egG45i5i5e
        ..k43GG2kQkQkk
        ...k3222kkkkk.
        ....kkkk......
    """).cropped(2, 0, 12, 7).cropped(-4, 0, 16, 7)


def mark(colour, centre="."):
    return grid(f"cc.c.cc c.....c ....... c..{centre}..c ....... c.....c cc.c.cc".replace("c", colour))


def make(out):
    rises = (0, 2, 5, 8, 10, 9)
    moves = [out.animation("cannon_up", 0.05, [cannon(rise) for rise in rises]),
             out.animation("cannon_shoot", 0.05, [cannon(9, 1, True), cannon(9, 3), cannon(9, 1), cannon(9)]),
             out.animation("cannon_down", 0.14, [cannon(rise) for rise in (9, 9, 8, 6, 4, 2, 0)])]
    out.profile("Cannon", foe(20, drops=1, delay=2.5, initialTime=0.0), sprite="cannon_up0.png", animations=moves,
                sounds=gun_sounds(out))

    blink = out.animation("tripleCannon", 0.3, [triple_cannon(lamp) for lamp in "Oyl"])
    out.profile("TripleCannon", foe(40, drops=2, delay=2.0, initialTime=0.0, angle=0.0), sprite="tripleCannon0.png",
                animations=[blink], sounds=gun_sounds(out))

    out.frame("gaussTurret.png", gauss_turret())
    out.frame("greenCross.png", mark("e"))
    out.frame("redCross.png", mark("r", "r"))
    out.frame("fireCross.png", grid("o..y..o .oylyo. .ylwly. ylwwwly .ylwly. .oylyo. o..y..o"))
    out.profile("GaussTurret", {"serializable": True}, sprite="gaussTurret.png", scale=4)
