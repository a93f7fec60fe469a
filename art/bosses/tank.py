"""The tank boss. Its body's centre is the middle of the frame, and the floor lies below row 42."""
import math

from bosses.parts import *

WIDTH, HEIGHT = 84, 52
PIVOT = 39  # the column about which the turret turns


def tracks(beat):
    belt = box(58, 11, "k", 5).painted(grid("33k2").tiled(64, 2), beat - 4, 0).painted(grid("22k1").tiled(64, 2), -beat, 9)
    spoke = [(2, 1), (4, 2), (3, 4), (1, 3)][beat % 4]
    wheels = [(ball(6, 6, STEEL).dots("k", spoke).dots("y", (3, 3)), x, 3) for x in range(10, 46, 8)]
    drives = [(ball(7, 7, BRASS).dots("k", spoke), x, 2) for x in (2, 49)]
    return compose(58, 11, belt, *wheels, *drives).outlined()


def hull():
    skirt = polygon(56, 8, [(0, 7), (6, 0), (49, 0), (55, 7)], GREEN, 2)
    skirt = riveted(skirt, 5, 2, "e", "F").painted(hazard(8, 4), 1, 4).painted(hazard(8, 4), 47, 4)
    return skirt.dots("l", (5, 2), (50, 2)).outlined()


def barrel(y, reach, calibre, yaw, ramp, mouth):
    """A gun that swings towards the viewer as the yaw goes from 0 (right) to pi (left)."""
    tip, root = PIVOT + reach * math.cos(yaw), PIVOT + reach * 0.3 * math.cos(yaw)
    pipe = tube(round(abs(tip - root)) + 2, calibre, ramp).outlined()
    brake = box(max(4, round((calibre + 3) * math.sin(yaw))), calibre + 3, BRASS, round(3 * math.sin(yaw)))
    bore = round(calibre * math.sin(yaw))
    if bore > 1:
        brake = compose(brake.width, brake.height, brake, around(ball(bore, calibre - 1, mouth), brake.width / 2, brake.height / 2))
    else:
        brake = brake.painted(blank(brake.width, 1, mouth[-1]), 0, brake.height // 2)
    mantlet = box(7, calibre + 4, STEEL, 2).outlined()
    return compose(WIDTH, HEIGHT, around(mantlet, root, y), around(pipe, (tip + root) / 2, y), around(brake.outlined(), tip, y))


def turret(yaw, beat, mortar):
    turn = math.cos(yaw)
    base = polygon(34, 12, [(0, 11), (1, 4), (5, 0), (28, 0), (32, 4), (33, 11)], GREEN, 2)
    base = riveted(base, 5, 2, "e", "F").painted(COG, round(13 - 9 * turn), 3).outlined()
    cupola = box(18, 12, STEEL, 5, 2).painted(box(18, 2, BRASS), 0, 8)
    slit = blank(8, 3, "k").painted(blank(2, 1, "r"), 1 + beat % 4, 1)
    tube_ = compose(9, 12, (tube(5, 10, "1234", vertical=True).outlined(), 1, 0), tube(7, 2, BRASS, vertical=True).outlined())
    layers = [around(tube_, PIVOT + 3 - 4 * turn, 10 - mortar), around(cupola.painted(slit, round(5 - turn), 1).outlined(), PIVOT, 15),
              around(base, PIVOT + 2, 25), barrel(15, 21, 3, yaw, STEEL, "Gge"), barrel(26, 36, 6, yaw, "1234", "k")]
    return compose(WIDTH, HEIGHT, *layers)


def pose(yaw, beat=0, rolling=False, mortar=0, flash=0):
    rattle = beat % 2
    pipes = [(tube(3, 8, "1234", vertical=True).outlined(), x, 22 + rattle) for x in (19, 61)]
    steam = [around(puff(beat % 4 / 4, 3), x + 2, 20 - 2 * (beat % 4)) for x in (19, 61)]
    layers = [*steam, *pipes, (tracks(beat if rolling else 0), 12, 30), (hull(), 13, 26 + rattle),
              (turret(yaw, beat, mortar), 0, rattle if rolling else 0)]
    if flash:
        layers.append(around(ball(flash, flash, "oylw"), PIVOT + 3 - 4 * math.cos(yaw), 4))
    return compose(WIDTH, HEIGHT, *layers)


def make(out):
    turn = out.frames("tankBossTurning{}.png", [pose(math.pi * step / 12) for step in range(13)], ATLAS)
    animations = []
    for suffix, yaw, turning in (("", 0, turn), ("Flipped", math.pi, turn[::-1])):
        rolling = range(4) if yaw == 0 else range(3, -1, -1)
        throw = [pose(yaw, 0, mortar=2, flash=8), pose(yaw, 1, mortar=-3, flash=5), pose(yaw, 2, mortar=-2), pose(yaw, 3, mortar=-1)]
        animations += [
            out.animation(f"tankBossIdle{suffix}", 0.14, [pose(yaw, beat) for beat in range(4)], ATLAS),
            out.animation(f"tankBossMove{suffix}", 0.07, [pose(yaw, beat, True) for beat in rolling], ATLAS),
            out.animation(f"tankBossTurning{suffix}", 0.12, turning, ATLAS),
            out.animation(f"tankBossShootGrenade{suffix}", 0.09, throw, ATLAS),
        ]

    engine = mix(tone("saw", (38, 52, 48, 50, 42), 4).tremolo(13, 0.7), noise(4, 900, 3).lowpass(500).tremolo(6.5, 0.8) * 0.8)
    sounds = {"engine": out.sound("sounds/vehicles/prop_plane_loop.wav", engine.lowpass(700).drive(2).fade(0.2, 1)),
              "explosion": BLAST}
    out.profile("TankBoss", FIGHTER | {"hp": 800, "speed": 3}, sprite="tankBossIdle0.png", animations=animations,
                sounds=sounds, atlases=[ATLAS])
