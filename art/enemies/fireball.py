"""The fire ball that leaps out of lava. It is drawn rising, with its flames below."""
from kit import *

HEAD = grid("""
    ...oyyo...
    .oyllllyo.
    .yllwwlly.
    oylwwwwlyo
    oymkwwkmyo
    oylkwwklyo
    oyllwwllyo
    RoylmmlyoR
""")
FLAMES = strip("""
    RoyyllyyoR  RoyyllyyoR  RoyyllyyoR  RoyyllyyoR
    .RoyylyooR  RooylyyoR.  .RoyllyoR.  RoRoyyyooR
    .RooyyoRo.  .oRoyyooR.  .RoyyyooR.  R.RoyyoRo.
    .R.RoyoR.R  R.RoyoR.R.  ..RoyoRoR.  ...RoyR.R.
    ....RoR...  ...RoR....  ..RRoR..R.  .R..RoR...
    ..o..R....  ....R..o..  ....R.....  .....oR...
    .....R....  ..........  .o........  .....R..o.
""")


def make(out):
    frames = [compose(10, 22, (HEAD, 0, 6), (flames, 0, 14)).outlined("m") for flames in FLAMES]
    out.profile("FireBall", {"serializable": True, "radius": 0.28, "speed": 10.0, "delay": 1.5, "initialTime": 0.0},
                sprite="fireball_anim0.png", animations=[out.animation("fireball_anim", 0.07, frames)])
