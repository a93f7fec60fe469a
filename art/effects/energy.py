"""Lasers, lightning and auras."""
import numpy as np

from kit import *
from effects.common import EFFECTS_ATLAS, progress


def bell(distance, width):
    return np.exp(-(distance / width) ** 2)


def arc(start, end, random, roughness=2.5):
    steps = np.linspace(start, end, 7)
    steps[1:-1] += random.uniform(-roughness, roughness, (5, 2))
    return line(28, 28, steps, "w")


def crackle(style, frame):
    """A ball, a sizzle along the ground, a strike from above, or an arc between two points."""
    random = np.random.RandomState(style * 10 + frame)
    reach = 11 * np.sin(np.pi * (frame + 1) / 11) ** 0.6
    ends = [[((14, 14), (14 + reach * np.cos(turn), 14 + reach * np.sin(turn))) for turn in random.uniform(0, 6.3, 4)],
            [((14 - reach, 15), (14 + reach, 13)), ((14, 14), (14 + random.uniform(-8, 8), 14 - reach / 2))],
            [((14, 14 - reach), (14, 14 + reach)), ((14, 14), (14 + random.uniform(-9, 9), 14 + reach * 0.7))],
            [((3, 18), (14, 18 - reach)), ((14, 18 - reach), (25, 18))]][style]
    return compose(28, 28, *(arc(*pair, random) for pair in ends)).outlined("b", grow=False).zoomed(2)


def aura(t):
    y, x = np.mgrid[:26, :26] - 12.5
    radius, angle, turn = np.hypot(x, y), np.arctan2(y, x), 2 * np.pi * t
    rim = 10.3 + 0.8 * np.sin(5 * angle + 2 * turn) + 0.5 * np.sin(3 * angle - 3 * turn)
    heat = bell(radius - rim, 1.6) * (0.7 + 0.3 * np.sin(2 * angle - 2 * turn))
    return ramped(heat, ".NOOoy").zoomed(2)


def flare(x, y):
    radius = np.hypot(x, y)
    rays = np.abs(np.cos(4 * np.arctan2(y, x))) ** 6 * np.clip(1 - radius, 0, 1) ** 2
    return 1, 1, 1, bell(radius, 0.22) + 0.7 * rays + 0.35 * np.clip(1 - radius, 0, 1) ** 2


def bolt_segment(x, y):
    """The segment itself is the middle eighth of the length; the picture is drawn 10 times as long as wide."""
    distance = np.hypot(np.maximum(np.abs(x) - 0.125, 0) * 10, y)
    return 1, 1, 1, bell(distance, 0.16) + 0.4 * np.clip(1 - distance, 0, 1) ** 2


def grey(width, height, function):
    return computed(width, height, lambda x, y: (function(x, y),) * 3 + (1,))


def make(out):
    for style, name in enumerate(["ball", "sizzle", "strike", "arc"]):
        out.frames(f"bolt_{name}_{{:04}}.png", [crackle(style, frame) for frame in range(10)], EFFECTS_ATLAS, first=1)
    out.frames("aura_{}.png", map(aura, progress(32)), EFFECTS_ATLAS, first=1)
    out.picture("effects/lightingSeg.png", computed(256, 32, bolt_segment))

    out.frame("magic2.png", computed(64, 64, flare))
    out.picture("gameObjects/laser/middle.png",
                computed(64, 4, lambda x, y: (1, 1, 1, 0.6 * bell(x, 0.3) + 0.55 * (1 - np.abs(x)))))
    out.picture("gameObjects/laser/middleOverlay.png", computed(64, 4, lambda x, y: (1, 1, 1, 1.2 * bell(x, 0.14))))
    hum = mix(tone("saw", 110, 2.1).lowpass(900), tone("saw", 112, 2.1).lowpass(900),
              tone("sine", 880, 2.1, vibrato=(14, 0.03)) * 0.25, noise(2.1).bandpass(4200, 4) * 0.3)
    out.sound("laser.mp3", hum.tremolo(20, 0.3).looped(0.1), -4, loop=True)

    out.picture("effects/laserRes/light2.png", computed(
        128, 64, lambda x, y: (0.25 + 0.7 * bell(y, 0.2), 0.5 + 0.5 * bell(y, 0.3), 1, bell(y, 0.5) * (1 - y * y))))
    out.picture("effects/laserRes/mask.png", grey(4, 64, lambda x, y: 1 - np.abs(y)))
    out.picture("effects/laserRes/mask2.png", grey(128, 4, lambda x, y: (1 - np.abs(x)) * 12))
    out.picture("effects/laserRes/noise.png", grey(64, 64, lambda x, y: noise_field(64, 64, 8, 2, 1)))
    out.picture("effects/laserRes/noise2.png", grey(64, 64, lambda x, y: noise_field(64, 64, 4, 3, 2)))
