"""The mega-bot. He faces left; his body's centre is at (52, 56) and his feet are on the frame's lower edge."""
import math

from bosses.parts import *

WIDTH, HEIGHT = 80, 96
FRAMES = 8


def leg(hip_x, foot_x, lift, bob, ramp, trim):
    hip, ankle = (hip_x, 72 + bob), (foot_x, 89 - lift)
    knee = (min(hip_x, foot_x) - 4 - lift, (hip[1] + ankle[1]) // 2)
    foot = polygon(21, 8, [(0, 7), (1, 4), (6, 2), (8, 0), (18, 0), (20, 3), (20, 7)], ramp, 2)
    foot = foot.painted(box(7, 5, trim), 0, 3).painted(blank(21, 1, "1"), 0, 7).outlined()
    return compose(WIDTH, HEIGHT, limb(WIDTH, HEIGHT, [hip, knee, ankle], ramp, 8), (foot, foot_x - 14, 86 - lift),
                   around(joint(9, trim), *knee))


def claw(gape, ramp):
    upper = polygon(13, 8, [(12, 7), (12, 2), (7, 0), (2, 2), (0, 7), (4, 4), (8, 4)], ramp).outlined()
    return compose(24, 26, (upper, 0, 4 - gape), (upper.flipped(), 0, 12 + gape),
                   (tube(9, 13, BRASS).painted(blank(1, 13, "N"), 3, 0).outlined(), 11, 5))


def arm(shoulder, elbow, wrist, gape, ramp):
    return compose(WIDTH, HEIGHT, limb(WIDTH, HEIGHT, [shoulder, elbow], IRON, 6),
                   limb(WIDTH, HEIGHT, [elbow, wrist], ramp, 9), around(joint(9), *elbow),
                   (claw(gape, ramp), wrist[0] - 17, wrist[1] - 12))


def head(angry, beat):
    skull = box(26, 17, STEEL, 6, 2).painted(box(26, 3, BRASS), 0, 1)
    bright = "lw"[beat % 2] if angry else "p"
    eye = grid(f"..RRRr .Rrr{bright}r Rr{bright}{bright}rR .RrrR.").recoloured("Rr", "oy" if angry else "Rr")
    skull = skull.painted(polygon(21, 8, [(0, 0), (8, 2), (12, 2), (20, 0), (20, 6), (0, 7)], "k"), 0, 6)
    skull = skull.add(eye.mirrored(), 1, 8).add(eye, 11, 8)
    teeth = grid("w5k 54k 4.k").tiled(18, 3)
    jaw = riveted(box(24, 8, BRASS, 3, 2), 6, 2).add(teeth.flipped(), 1, -1).outlined()
    drop = 4 if angry else 1
    throat = blank(20, 8, "oy"[beat % 2] if angry else "m").outlined()
    return compose(32, 34, (throat, 4, 15), (jaw, 1, 17 + drop), (skull.outlined(), 1, 0), (teeth, 4, 18),
                   around(joint(6), 26, 16))


def coil(angry, beat):
    orb = ball(11, 11, "ciww" if angry and beat % 2 else "Bbci").outlined()
    rings = [(tube(width, 2, BRASS).outlined(), 10 - width // 2, y) for width, y in ((13, 19), (9, 16))]
    spark = line(22, 16, [(2, 9), (5, 5), (4, 3), (9, 1)], "i")
    layers = [*rings, (orb, 4, 3)]
    if angry or beat % 4 == 0:
        layers.append(spark.mirrored() if beat % 3 else spark)
    return compose(22, 24, *layers)


def chimney(height):
    stack = tube(7, height, "1234", vertical=True).painted(tube(7, 2, BRASS, vertical=True), 0, 7).outlined()
    return compose(11, height + 2, (stack, 1, 0), tube(9, 3, BRASS, vertical=True).outlined())


def torso(angry, beat):
    chest = polygon(46, 30, [(4, 0), (41, 0), (45, 6), (43, 18), (35, 29), (10, 29), (2, 19), (0, 6)], BRASS, 3)
    chest = riveted(chest, 5, 2).painted(hazard(46, 4), 0, 25).painted(blank(46, 1, "k"), 0, 24)
    fire = ("yl" if angry else "oy")[beat // 2 % 2]
    return chest.painted(grille(13, 7, fire), 8, 14).outlined()


def cannon(angry, beat):
    """Slung between his legs; the beam starts at its mouth."""
    barrel = tube(17, 14, "1234").painted(tube(2, 14, RED), 7, 0).painted(tube(2, 14, RED), 11, 0).outlined()
    core = ball(6, 12, ("oylw", "ylww")[beat % 2] if angry else "kmRr")
    mouth = ball(10, 18, BRASS).add(core.outlined(), 0, 2).outlined()
    return compose(28, 20, (barrel, 6, 2), mouth)


def pose(beat, angry):
    phase = 2 * math.pi * beat / FRAMES
    step = 0 if angry else round(3 * math.sin(phase))
    bob = 2 + beat % 2 if angry else round(abs(math.cos(phase)) * 2) - 1
    swing = round(2 * math.cos(phase))
    wrist = (19, 34 + beat % 2) if angry else (19, 66 + swing)
    steam = [around(puff((beat / FRAMES + lag) % 1), x + 2 * ((beat / FRAMES + lag) % 1), y - 9 * ((beat / FRAMES + lag) % 1))
             for x, y, lag in ((64, 14, 0), (64, 14, 0.5), (72, 21, 0.25), (72, 21, 0.75))]
    pauldron = riveted(box(20, 16, RED, 7, 2), 5, 3, "p", "m").add(COG, 7, 5).outlined()
    fist = box(13, 12, STEEL, 3, 2).painted(grid("2...").tiled(13, 5), 3, 7).outlined()
    return compose(
        WIDTH, HEIGHT, *steam, (chimney(30), 59, 14 + bob), (chimney(24), 67, 21 + bob),
        arm((34, 50 + bob), (24, 52) if angry else (27, 62 + bob), wrist, 3 if angry else 1 + swing // 2, "1234"),
        leg(42, 38, max(-step, 0), bob, "1234", DARK_BRASS),
        (cannon(angry, beat), 41, 71), leg(67, 71, max(step, 0), bob, STEEL, BRASS),
        (torso(angry, beat), 29, 42 + bob), (coil(angry, beat), 41, 16 + bob), (head(angry, beat), 32, 31 + bob),
        limb(WIDTH, HEIGHT, [(70, 52 + bob), (73, 62 + bob), (67 - swing, 68 + bob)], "1234", 7),
        (fist, 56 - swing, 61 + bob), (pauldron, 58, 39 + bob))


def flare():
    return computed(32, 32, lambda x, y: (0.8, 0.95, 1, (1 - (abs(x) ** 0.6 + abs(y) ** 0.6) * 0.9) * 1.6))


def make(out):
    idle = out.animation("megaBotBossIdle", 0.12, [pose(beat, False) for beat in range(FRAMES)], ATLAS)
    attack = out.animation("megaBotBossAttack", 0.07, [pose(beat, True) for beat in range(FRAMES)], ATLAS)
    out.frame("flare0.png", flare(), ATLAS)

    thump = mix(tone("sine", (140, 35), 0.4).decay(), noise(0.3, 5000, 1).lowpass((2500, 200)).decay(3)).drive(2)
    whine = tone("triangle", (2200, 300), 1.9, vibrato=(9, 0.02)).fade(0.1, 0.3)
    beam = mix(tone("saw", 55, 1.05), tone("square", 110, 1.05, 0.3) * 0.5, tone("sine", 880, 1.05, vibrato=(20, 0.04)) * 0.3)
    zap = mix(noise(1.05, 7000, 2).bandpass(2600).tremolo(24, 0.9), tone("saw", 120, 1.05, vibrato=(12, 0.3)) * 0.4)
    sounds = {
        "stomp": out.sound("sounds/explosions/explosion_short_punchy.wav", thump, 3),
        "charge": out.sound("sounds/weapons/misc/bomb_drop.wav", whine, -1),
        "laser": out.sound("sounds/Powerup2.wav", beam.lowpass(2400).drive(2).looped(), 4, loop=True),
        "lightning": out.sound("sounds/weapons/lasers/resonant_warbly_zap.wav", zap.drive(2).looped(), 3, loop=True),
        "explosion": BLAST,
    }
    out.profile("MegaBotBoss", FIGHTER | {"hp": 1000, "speed": 2}, sprite="megaBotBossIdle0.png",
                animations=[idle, attack], sounds=sounds, atlases=[ATLAS])
