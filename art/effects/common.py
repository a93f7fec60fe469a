"""What the effects share: their atlas, billowing clouds, flying specks, and the writer of particle files."""
import numpy as np

from kit import *

EFFECTS_ATLAS = "effects/effects.plist"


def progress(count):
    """The middle of each of `count` frames, from 0 to 1."""
    return (np.arange(count) + 0.5) / count


def billows(width, height, puffs):
    """For round puffs (x, y, radius), back to front: where they are, and how lit each pixel is, from 0 to 1."""
    y, x = np.mgrid[:height, :width] + 0.5
    mask, light = np.zeros((height, width), bool), np.zeros((height, width))
    for centre_x, centre_y, radius in puffs:
        if radius < 0.6:
            continue
        u, v = (x - centre_x) / radius, (y - centre_y) / radius
        inside = np.hypot(u, v) <= 1
        light = np.where(inside, np.clip(1 - np.hypot(u + 0.3, v + 0.4) / 1.45, 0, 1), light)
        mask |= inside
    return mask, light


def cloud(width, height, puffs, ramp):
    mask, light = billows(width, height, puffs)
    return ramped(light * 1.35, ramp).where(mask)


def specks(width, height, origin, t, count, reach, ramp, seed, spread=(0, 360), fall=0.0, tail=0.12, thickness=1):
    """Streaks thrown from a point, at time t of 0..1. They slow down, fall, and cool from the ramp's end to its start."""
    random = np.random.RandomState(seed)
    picture = blank(width, height)
    for _ in range(count):
        angle, speed, life = np.radians(random.uniform(*spread)), random.uniform(0.4, 1), random.uniform(0.6, 1.05)
        if t >= life:
            continue

        def place(time):
            distance = reach * speed * (1 - (1 - max(time, 0)) ** 2)
            return origin[0] + np.cos(angle) * distance, origin[1] - np.sin(angle) * distance + fall * time * time

        colour = ramp[int((1 - t / life) * len(ramp) * 0.999)]
        picture = picture.add(line(width, height, [place(t - tail), place(t)], colour, thickness))
    return picture


def emitter(out, path, colours, life, rate=0, burst=0, **settings):
    """A particle file; the other keys are those of engine/particles/EmitterSettings.h.

    `colours` is a list of (palette letter, opacity) that a particle passes through. A number stands for a value
    without variance. There is room for as many particles as can live at once.
    """
    pairs = {key: value if isinstance(value, tuple) else (value, 0) for key, value in (settings | {"life": life}).items()
             if key not in ("texture", "additive", "duration", "drag")}
    out.plist(path, settings | {key: [float(number) for number in pair] for key, pair in pairs.items()} | {
        "rate": float(rate), "burst": burst, "maxParticles": burst + int(rate * sum(pairs["life"])) + 1,
        "colors": [[round(channel / 255, 3) for channel in rgba(letter)[:3]] + [float(opacity)]
                   for letter, opacity in colours]})
