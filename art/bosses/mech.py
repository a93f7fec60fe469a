"""The mech, facing right. It stands on the frame's lower edge; its body's centre is at (32, 44), its muzzle at (52, 36)."""
from bosses.parts import *

WIDTH, HEIGHT = 56, 60
PILOT = grid("""
    ..2333..
    .233333.
    .yyyyyyy
    .ycwkcwk
    .tssssss
    .tsNNNs.
    ..tsss..
""")


def leg(hip, knee, ankle, ramp, trim):
    foot = polygon(15, 4, [(0, 3), (3, 0), (9, 0), (14, 3)], ramp).painted(box(4, 4, trim), 11, 0).outlined()
    return compose(WIDTH, HEIGHT, limb(WIDTH, HEIGHT, [knee, ankle], ramp, 4), (foot, ankle[0] - 7, ankle[1] - 3),
                   limb(WIDTH, HEIGHT, [hip, knee], ramp, 6), around(joint(5, trim), *knee), around(joint(8, trim), *hip))


def hull(beat):
    dome = ball(19, 18, "Qqci").add(PILOT, 7, 3 + beat // 3 % 2).dots("w", (4, 5), (5, 4), (6, 3)).outlined()
    shell = polygon(35, 18, [(0, 5), (4, 0), (27, 0), (34, 6), (34, 11), (27, 17), (6, 17), (0, 12)], PURPLE, 3)
    shell = riveted(shell, 5, 2, "l", "V").painted(box(35, 3, BRASS)).painted(hazard(8, 4), 24, 11)
    booster = tube(7, 15, STEEL, vertical=True).painted(tube(7, 2, RED, vertical=True), 0, 3).outlined()
    aerial = line(5, 12, [(4, 11), (2 + beat // 2 % 2, 2)], "1").add(ball(3, 3, "Rrpl" if beat % 4 < 2 else "mmRR"), 1, 0)
    return compose(WIDTH, 38, (aerial, 16, 2), (booster, 7, 12), (dome, 23, 2), (shell.outlined(), 12, 13))


def gun(beat):
    barrel = tube(15, 6, "1234").painted(grid(("q.." , ".q.", "..q")[beat % 3]).tiled(9, 2), 3, 2).outlined()
    muzzle = tube(4, 9, BRASS).painted(blank(1, 3, "i"), 3, 3).outlined()
    return compose(22, 11, (barrel, 1, 1), (muzzle, 15, 0), around(joint(7), 4, 5))


def flame(length):
    return polygon(7, length, [(0, 0), (6, 0), (3, length - 1)], "o").add(polygon(3, length // 2, [(0, 0), (2, 0), (1, length)], "l"), 2, 0)


def pose(beat, rise=0, reach=0, thrust=0):
    """`rise` lifts the hull off the feet; `reach` spreads them."""
    top = 17 - rise
    bend = 9 - rise
    hip_y = top + 27
    knee_y = (hip_y + 57) // 2
    layers = [leg((38, hip_y), (40 - bend + reach, knee_y), (43 + reach, 57), "1234", DARK_BRASS)]
    if thrust:
        layers.append((flame(thrust), 8, top + 28))
    layers += [(hull(beat), 0, top), leg((25, hip_y), (23 - bend - reach, knee_y), (23 - reach, 57), STEEL, BRASS),
               (gun(beat), 34, top + 15)]
    return compose(WIDTH, HEIGHT, *layers)


def make(out):
    animations = [
        out.animation("mechBossIdle", 0.12, [pose(beat, rise) for beat, rise in enumerate((0, 1, 2, 2, 1, 0))], ATLAS),
        out.animation("mechBossJump", 0.07, [pose(0, -3), pose(1, 2, 0, 8), pose(2, 6, -2, 16), pose(3, 7, -3, 13)], ATLAS),
        out.animation("mechBossFall", 0.12, [pose(0, 6, -1, 7), pose(1, 4, 1, 4), pose(2, 3, 3)], ATLAS),
    ]
    out.profile("MechBoss", FIGHTER | {"hp": 600}, sprite="mechBossIdle0.png", animations=animations,
                sounds={"explosion": BLAST}, atlases=[ATLAS])
