"""The green ball that spits mucus, and the drop of acid that falls from the ceiling."""
from enemies.common import foe, standing
from kit import *

BALL_RADIUS = 0.45

EYE, SQUINT = strip("""
    .www.  .....
    wwwkw  .FFF.
    wwwkw  FwwkF
    .555.  .GGG.
""")
LIPS, GAPE = strip("""
    .....  ..xv.
    ..xv.  .xmkv
    .xmmv  xvkkv
    ..vV.  .vmkV
    .....  ..VV.
""")
HANGING = strip("""
    GggggG  GggggG  GgeggG  .GegG.
    .GggG.  .gegG.  .gegG.  ..gG..
    ..eg..  ..eg..  ..eg..  ..eg..
    ......  ..gG..  .elgG.  .elgG.
    ......  ......  ..gG..  .eggG.
    ......  ......  ......  ..GG..
""")
FALLING = strip("""
    ..e..  ..e..
    ..e..  .....
    .egG.  ..e..
    elggG  .egG.
    eeggG  elggG
    eggGG  eggGG
    .GGG.  .GGG.
""")
SPLASH = strip("""
    .............  .............  .e.........e.  e...........e
    .............  ...e.....e...  ..g...e...g..  .............
    .............  ....g.e.g....  .............  .g....g....g.
    ....e...e....  ..e.eg.ge.e..  ...g.....g...  .............
    ....geleg....  ...geeleeg...  ..ge.....eg..  .............
    ...GgggggG...  ..GgggggggG..  .GggGgggGggG.  ..GG..G..GG..
""")


def green_ball(width, height, eye=EYE, mouth=LIPS):
    blob = ball(width, height + 2, GREEN).cropped(0, 0, width, height)
    blob = blob.dots("l", (4, 2), (3, 3)).dots("v", (2, height - 5), (4, height - 3), (3, height - 5), (7, height - 2))
    picture = blank(22, 17).add(blob, 11 - width // 2, 17 - height).add(eye, 10, 19 - height)
    return standing(picture.add(mouth, 7 + width // 2, 9).outlined(), BALL_RADIUS)


def make(out):
    idle = [green_ball(*size) for size in ((14, 14), (14, 13), (16, 12), (14, 13))]
    spit = [green_ball(18, 11, SQUINT, GAPE), green_ball(16, 13, SQUINT, GAPE), green_ball(12, 16, EYE, GAPE),
            green_ball(14, 14)]
    out.profile("GreenBall", foe(30, drops=1, radius=BALL_RADIUS, delay=2.2, initialTime=0.0, flipped=0),
                sprite="greenBallIdle0.png",
                animations=[out.animation("greenBallIdle", 0.16, idle), out.animation("greenBallShoot", 0.1, spit)])

    moves = [out.animation("greenDropIdle", 0.22, [drop.outlined().cropped(0, 0, 8, 10) for drop in HANGING]),
             out.animation("greenDropFalling", 0.08, [drop.outlined() for drop in FALLING]),
             out.animation("greenDropSplash", 0.07, SPLASH)]
    plop = mix(tone("sine", (420, 1500), 0.08).decay(1.5), (0.04, noise(0.25, seed=2).highpass(5000).decay() * 0.25))
    out.profile("GreenDrop", {"serializable": True, "radius": 0.17, "damage": 15, "delay": 1.6, "initialTime": 0.0},
                sprite="greenDropIdle0.png", animations=moves,
                sounds={"greenDropSound": out.sound("sounds/enemies/acidDrop.wav", plop, loudness=-4)})
