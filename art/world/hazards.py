"""Spikes, mines, saws, hammers, lasers and mashers."""
import numpy as np

from kit import *

SPIKE = grid("""
    .w.
    .5.
    .5.
    .53
    453
    543
    543
    543
    432
""")

MINE_EYE = grid(".RR. RprR RrrR .RR.")

BLOCK_FACE = grid("""
    kk....kk
    rkk..kkr
    rwrkkrwr
    .rr..rr.
    ........
    .kkkkkk.
    .kwkkwk.
""")

EMITTER = grid("""
    54..........
    4354444.....
    43433332yO..
    43411132yO43
    4341eg32yOew
    4341gG32yOge
    43311122ON32
    43322222ON..
    3222222.....
    22..........
""")


def warning_stripes(width, height):
    y, x = np.indices((height, width))
    return ramped((x + y) // 2 % 2 * 0.99, "1y")


def spikes(sunk, ramp=STEEL):
    """Three spikes `sunk` pixels into a plate on the floor."""
    spike = SPIKE.recoloured(STEEL, ramp).outlined()
    points = compose(16, 14, *((spike, x, 3 + sunk) for x in (0, 5, 11)))
    return compose(16, 16, points, (box(14, 2, "1234").outlined(), 0, 13))


def retractable_spikes(sunk):
    return spikes(sunk, BRASS).add(warning_stripes(14, 2), 1, 14)


def mine():
    horn = grid("r 4 3")
    horns = compose(14, 14, (horn.resized(2, 3), 6, 0)).dots("4", (3, 3), (2, 3), (3, 2)).dots("r", (2, 2))
    horns = compose(14, 14, *(horns.rotated(90 * turn) for turn in range(4)))
    return horns.add(ball(10, 10, "1234"), 2, 2).add(MINE_EYE, 5, 5).outlined()


def saw():
    y, x = np.indices((24, 24)) - 11.5
    radius, turn = np.hypot(x, y), np.arctan2(y, x) / (2 * np.pi)
    blade = ramped(0.45 + 0.3 * np.cos(turn * 4 * np.pi) + 0.35 * (radius > 7.5), "2345w")
    blade = blade.where(radius < 8.6 + 3.9 * (turn * 10 % 1))
    return blade.add(ball(8, 8, RED).outlined(), 7, 7).add(grid("54 43"), 11, 11).outlined()


def hammer():
    head = tube(14, 10, STEEL).add(tube(2, 10, RED), 0, 0).add(tube(2, 10, RED), 12, 0).add(tube(4, 10, BRASS), 5, 0)
    return compose(16, 22, (tube(2, 12, WOOD, vertical=True).outlined(), 6, 9), head.outlined())


def hammer_base():
    plate = box(14, 14, "1123", 2).dots("4", (2, 2), (11, 2), (2, 11), (11, 11))
    return plate.add(ball(6, 6, BRASS).outlined(), 3, 3).outlined()


def spike_block():
    teeth = compose(16, 16, *((grid(".w. 543"), x, 1) for x in (3, 10)))
    teeth = compose(16, 16, *(teeth.rotated(90 * turn) for turn in range(4)))
    return teeth.add(box(10, 10, "VVvx").add(BLOCK_FACE, 1, 2), 3, 3).outlined(grow=False)


def masher_face():
    """One metre of the face; its teeth are the bottom edge."""
    plate = tube(16, 7, STEEL).add(warning_stripes(16, 3), 0, 2)
    return compose(16, 12, blank(16, 9, "k"), (plate, 0, 1), (grid("k54k k43k .kk.").tiled(16, 3), 0, 9))


def masher_shaft():
    """One metre of the shaft, the same all the way up so that it can be stretched."""
    return grid("1122k3543k112111").resized(16, 2)


def make(out):
    out.profile("Spike", {}, sprite=out.frame("spike.png", spikes(0)))
    stab = out.animation("spikeHides", 0.05, [retractable_spikes(sunk) for sunk in (2, -1, 0, 0, 0, 0, 0, 2, 5, 8)])
    out.profile("RetractableSpike", {"type": "Spike", "retractable": True, "delay": 1.5}, sprite="spikeHides9.png",
                animations=[stab])

    patrol = {"speed": 2.0, "loopType": "LoopTypePingPong"}
    out.profile("Mine", {**patrol, "radius": 0.35, "hp": 1, "destructible": True, "serializable": True},
                sprite=out.frame("mine.png", mine()))
    # The view multiplies the scale by the diameter.
    out.profile("RadialSaw", {**patrol, "radius": 0.75}, sprite=out.frame("saw.png", saw()), scale=PIXEL / 1.5)

    out.frame("hammer.png", hammer())
    out.frame("hammerBase.png", hammer_base())
    out.profile("Hammer", {"speed": 2.0})
    out.profile("SpikeBlock", {}, sprite=out.frame("spikeBlock.png", spike_block()))

    zap = (tone("saw", 110, 0.3) + tone("square", (1500, 1380), 0.3) * 0.2).lowpass(2400).tremolo(30).fade(0.02, 0.08)
    out.profile("LaserBeam", {**patrol, "delay": 0.0, "duration": 1.0, "activated": True},
                sprite=out.frame("laserEmitter.png", EMITTER.outlined().cropped(0, 0, 16, 12)),
                sounds={"LaserBeamSound": out.sound("sounds/laserBeam.wav", zap, -4)})

    thud = mix(tone("sine", (95, 32), 0.5).decay(2), noise(0.35, seed=5).lowpass((1500, 200)).decay(3),
               (tone("square", 233, 0.3) * tone("sine", 611, 0.3)).decay(4) * 0.2).drive(2)
    out.frame("masherShaft.png", masher_shaft())
    out.profile("Masher", {"speed": 3.0, "delay": 1.0}, sprite=out.frame("masherFace.png", masher_face()),
                sounds={"MasherSound": out.sound("sounds/masher.wav", thud, 3)})
