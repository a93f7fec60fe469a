"""Explosions of three sizes, sparks and dust, and the sounds of things blowing up."""
import numpy as np

from kit import *
from effects.common import EFFECTS_ATLAS, billows, cloud, progress, specks

HEAT = "123DNOoylw"  # from cold smoke through soot to white heat: no red that could pass for blood
EMBERS = "DDDNNNOOoy"  # what the small, additive blasts fade through


def fireball(size, t, seed, count, ramp=HEAT):
    """Puffs that burst out white-hot, cool from the outside in, rise and thin away."""
    random = np.random.RandomState(seed)
    middle, growth = size / 2, 1 - (1 - t) ** 6
    puffs = []
    for index in range(count):
        outer = 1 - index / count
        angle, end = index * 2.4 + random.uniform(-0.3, 0.3), random.uniform(0.85, 1.12)
        distance = size * 0.3 * outer ** 0.55 * growth + size * 0.06 * t * t
        radius = size * random.uniform(0.13, 0.18) * (0.55 + 0.5 * growth) * np.clip((end - t) / 0.5, 0, 1) ** 0.7
        puffs.append((middle + np.cos(angle) * distance, middle + np.sin(angle) * distance - size * 0.08 * t * t, radius))
    mask, light = billows(size, size, puffs)
    y, x = np.mgrid[:size, :size] + 0.5
    core = np.clip(1 - np.hypot(x - middle, y - middle) / (size * 0.45), 0, 1)
    heat = 0.8 - 1.15 * t + 0.36 * light + 0.3 * core * (1 - t)
    return ramped(np.maximum(heat, 0.1 + 0.19 * light), ramp).where(mask)


def big_explosion(t):
    ball_of_fire = fireball(60, t, 3, 17).outlined("D" if t < 0.5 else "2", grow=False)
    return ball_of_fire.add(specks(60, 60, (30, 30), min(t * 1.4, 1.1), 16, 30, "Royl", 5, fall=4))


def big_glow(t):
    reach = 0.7 + 0.3 * min(t * 4, 1)
    return computed(64, 64, lambda x, y: (1, 0.75 - 0.5 * t, 0.35 - 0.3 * t,
                                          np.clip(1.25 - 1.25 * np.hypot(x, y) / reach, 0, 1) * (1 - t) ** 0.7))


def ring_blast(t):
    y, x = np.mgrid[:32, :32] - 15.5
    radius = 15.5 * (1 - (1 - t) ** 2.5) + 2
    depth = (min(radius, 15.5) - np.hypot(x, y)) / radius + 0.12 * (noise_field(32, 32, 6, 1, 2) - 0.7)
    thickness = 1.25 * (1 - t) ** 2.2 + 0.04
    ring = ramped(0.95 - 0.9 * t - 0.8 * np.abs(depth / thickness - 0.55), "ROoylw").where((depth > 0) & (depth < thickness))
    return ring.add(specks(32, 32, (16, 16), t, 9, 16, "oyl", 7)).zoomed(2)


def landing_dust(t):
    """Two puffs that roll out from the feet, at the bottom edge."""
    spread, size = 1 - (1 - t) ** 2, np.sin(np.pi * (0.2 + 0.75 * t))
    half = [(12 - reach * spread, 12 - radius * size * 0.8 - lift * t, radius * size)
            for reach, radius, lift in [(9, 2.8, 2), (6, 2.2, 1), (3, 1.5, 0)]]
    return cloud(15, 12, half, "45w").symmetric().zoomed(2)


def boom(seconds, pitch_hertz, seed):
    thump = tone("sine", (pitch_hertz * 2.2, pitch_hertz, pitch_hertz * 0.6, pitch_hertz * 0.5), seconds * 0.6).decay(2)
    roar = noise(seconds, 9000, seed).lowpass((3200, 900, 350, 160, 90)).decay(1.8) * 2
    crack = noise(0.09, seed=seed + 1).decay(2) * 0.6
    return mix(thump, roar, crack).drive(2)


def make(out):
    out.frames("explosion1_{}.png", map(big_explosion, progress(14)), EFFECTS_ATLAS, first=1)
    out.frames("explosion1_{}_glow.png", map(big_glow, progress(13)), EFFECTS_ATLAS, first=1)
    out.frames("explosion-{}.png", [fireball(24, t * 0.9, 8, 8, EMBERS) for t in progress(7)], EFFECTS_ATLAS, first=10)
    out.frames("circularExplosion{}.png", map(ring_blast, progress(7)), EFFECTS_ATLAS)
    out.frames("sparks_effect_{:02}.png", [specks(24, 20, (12, 19), t, 12, 21, "Ooylw", 4, (55, 125), 9).zoomed(2)
                                           for t in progress(12)], EFFECTS_ATLAS, first=1)
    out.frames("smoke_jump_{:04}.png", map(landing_dust, progress(10)), EFFECTS_ATLAS, first=1)

    out.sound("sounds/Explosion4.wav", boom(1.5, 48, 1).echo(0.17, 0.3, 2), 0)
    out.sound("sounds/Explosion5.wav", boom(1.0, 60, 3), 1)
    out.sound("sounds/explosions/explosion_large.wav",
              boom(0.7, 75, 5) + tone("square", (310, 240), 0.2).lowpass(1800).decay(3) * 0.3, -1)
