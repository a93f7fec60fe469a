"""The machines that watch and fly: security camera, laser drone, tinycopter and saucer."""
from enemies.common import foe, wreck_sound
from kit import *

CAMERA = grid("""
    .ww55555555555..
    4555555554443...
    4rk44444444321Bc
    4544343434332bci
    34443333333321UB
    .222222222211...
    .....343........
    ....yyOON.......
""")
DRONE = grid("""
    ..vx..........
    ..Vvx.4554....
    ...V45w55443..
    32345554kkkk3.
    4345544kRrpwk4
    3234443kmRrrk3
    ...V3333kkkk2.
    ..Vvv23322221.
    ..VV..yOON....
""")
THRUST = strip("""
    ..c  .bc  ...
    ciw  bcw  .cw
    ..c  .bc  ...
""")
COPTER = grid("""
    ....43....
    ..rprrRR..
    .rpprrrRR.
    rrkkrrkkRm
    rrlykkylRm
    RrrrrrRRRm
    .RwkwkwRm.
    ..mRRmmm..
    .3..yO..3.
""")
ROTOR = strip("""
    455555w5555554  ...4555w554...  ......w5......  ...455w5554...
""")
PILOT = grid(".G.G. .ggG. gkgkG .GGF.")


def saucer(step):
    dome = ball(11, 12, ICE).cropped(0, 0, 11, 6).add(PILOT, 3, 2)
    hull = ball(22, 7, STEEL).painted(blank(22, 1, "V"), 0, 3)
    hull = hull.dots("y", *((x, 3) for x in range(step, 22, 4))).dots("r", *((x, 3) for x in range(step + 2, 22, 4)))
    exhaust = ball(8, 3, "x" if step % 2 else "w")
    return compose(24, 14, (dome.outlined(), 5, 0), (exhaust, 8, 11), (hull.outlined(), 0, 4))


def make(out):
    watch = [CAMERA.recoloured("r", lamp).outlined().cropped(0, -2, 18, 12) for lamp in "rm"]
    out.profile("SecurityCamera", foe(10, radius=0.3, speed=0.5, angularSpeed=2.0, angle=0.0, angleDelta=30.0,
                                      pauseDuration=1.0),
                sprite="securityCamera0.png", animations=[out.animation("securityCamera", 0.5, watch)])

    hover = [DRONE.outlined().cropped(-3, 0, 22, 11).add(thrust, 1, 4) for thrust in THRUST]
    out.profile("FlyingPatroller", foe(30, drops=2, destructible=False, speed=4.0, angularSpeed=1.2),
                sprite="drone0.png", animations=[out.animation("drone", 0.06, hover)],
                sounds={"explosion": wreck_sound(out)})

    spin = [compose(14, 12, (rotor, 0, 0), (COPTER, 2, 1)).outlined() for rotor in ROTOR]
    out.profile("Tinycopter", foe(10, drops=1, speed=4.5), sprite="tinycopterFlying0.png",
                animations=[out.animation("tinycopterFlying", 0.04, spin)])

    out.profile("AlienUfo", foe(20, radius=0.5, speed=3.0, flipped=0), sprite="alienUfo0.png",
                animations=[out.animation("alienUfo", 0.1, [saucer(step) for step in range(4)])])
