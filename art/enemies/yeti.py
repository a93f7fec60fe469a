"""The yeti, a shaggy thrower of snowballs."""
from enemies.common import foe, standing
from kit import *

RADIUS = 0.75
FUR = "345w"

GLARE, ROAR, BLINK = strip("""
    t..........t.  t..........t.  t..........t.
    tn.wwww55.tn.  tn.wwww55.tn.  tn.wwww55.tn.
    .nwwwww555n..  .nwwwww555n..  .nwwwww555n..
    .wwwUUbbbUU5.  .wwwUUbbbUU5.  .wwwbbbbbbb5.
    www5bylUylb5.  www5bylUylb5.  www5bUUbUUb5.
    ww5bbccbccbB.  ww5bbccbccbB.  ww5bbccbccbB.
    w55bbbbbbbbB.  w55bkwkkkwkB.  w55bbbbbbbbB.
    555Bkwkkkwk4.  555Bkkmmmkk4.  555Bkwkkkwk4.
    .554BBBBBBB4.  .554kwRrRwk4.  .554BBBBBBB4.
    ..4545454544.  ..454BBBBB44.  ..4545454544.
    ...4.4.4.4...  ...4.4.4.4...  ...4.4.4.4...
""")
FOOT = grid("w554.. 5544.. 4544.. BbbbcB")
FIST = grid(".bcb. bcbbB bbbBB .BBB.")
SNOWBALL = ball(7, 7, ICE).outlined()
TUFTS = grid("4.4 .4.")


def body():
    fur = ball(20, 19, FUR).padded().dots("4", (1, 14), (2, 17), (5, 19), (16, 19), (19, 17))
    fur = fur.dots("w", (0, 9), (1, 5), (3, 2), (6, 0), (0, 12))
    for x, y in ((4, 8), (7, 13), (13, 13), (3, 12)):
        fur = fur.painted(TUFTS, x, y)
    return fur.outlined()


def arm(shoulder, hand):
    limb = line(36, 34, [shoulder, hand], FUR, 5).add(ball(7, 7, FUR), shoulder[0] - 3, shoulder[1] - 3)
    return limb.add(FIST, hand[0] - 2, hand[1] - 1).outlined(grow=False)


def yeti(near=(12, 26), far=(27, 25), feet=((10, 0), (19, 0)), bob=0, face=GLARE, ball_at=None):
    (back_x, back_lift), (front_x, front_lift) = feet
    picture = compose(36, 34, arm((24, 17 + bob), far).tinted("2", 0.3),
                      (FOOT.outlined().tinted("2", 0.25), front_x, 28 - front_lift), (body(), 6, 8 + bob),
                      (FOOT.outlined(), back_x, 28 - back_lift), arm((12, 17 + bob), near),
                      (face.outlined(), 15, 5 + bob))
    return standing(picture.add(SNOWBALL, *ball_at) if ball_at else picture, RADIUS)


def make(out):
    strides = [((8, 0), (21, 0), 15, 1), ((11, 2), (18, 0), 13, 0), ((15, 2), (15, 0), 11, 0),
               ((18, 0), (11, 0), 8, 1), ((15, 0), (14, 2), 10, 0), ((12, 0), (18, 2), 13, 0)]
    walk = [yeti((hand, 26 + bob), (39 - hand, 25 + bob), (back, front), bob) for back, front, hand, bob in strides]
    throw = [yeti(far=(29, 4), face=ROAR, bob=-1), yeti(far=(32, 10), face=ROAR),
             yeti((9, 25), (32, 18), face=ROAR, bob=1), yeti((9, 25), (30, 24), bob=1)]
    idle = [yeti(), yeti((12, 27), (27, 26), bob=1), yeti((13, 25), (28, 22), face=BLINK, ball_at=(26, 14)),
            yeti((13, 25), (29, 13), ball_at=(26, 4))]
    out.profile("Yeti", foe(40, drops=2, radius=RADIUS, speed=1.2, damage=25, canFall=False), sprite="yetiWalk0.png",
                animations=[out.animation("yetiWalk", 0.13, walk), out.animation("yetiAttack", 0.075, throw),
                            out.animation("yetiIdle", 0.26, idle)])
