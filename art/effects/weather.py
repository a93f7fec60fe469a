"""Clouds, fog, rain, leaves, fireflies and thunder."""
import numpy as np

from kit import *
from effects.common import billows, specks

CLOUD_DETAIL = 3  # the nearest clouds are shown very large
CLOUD_OPACITY = 0.55
# The weather shows clouds two to ten times larger than a sprite's pixel, so they are soft all through: light
# shades into shadow and the rim fades over a few pixels, and no pixel edge stands out at any size.
CLOUD_RIM = 4 * CLOUD_DETAIL  # pixels over which a cloud fades out at its edge
CLOUD_LIT, CLOUD_SHADE = "w", "4"

LEAVES = strip("""
    ....gge  ...yy.o  ..e....  .....oy  .g..e..
    ..gggeG  .yyyoo.  .ege...  ..Rooyo  .gege.e
    .ggeGG.  yyooOO.  egGge..  .RooyoR  ..gGgeg
    .geGGG.  yoOOO..  gggGg..  .RoORR.  .ggGGg.
    .NGG...  .N.....  .GGGN..  .NRR...  ..NG...
    N......  N......  .....N.  N......  .N.....
""")


def cumulus(seed):
    """Heaped highest near the middle, flat underneath."""
    random = np.random.RandomState(seed)
    width = random.randint(44, 64)
    puffs = []
    for lift, size in [(7, 1.0), (1, 0.8)]:
        for x in np.arange(6, width - 5, 6.5):
            hump = np.sin(np.pi * x / width)
            puffs.append((x + random.uniform(-1, 1), 19 - lift * hump ** 2 * random.uniform(0.6, 1.3),
                          size * (3 + 5 * hump * random.uniform(0.7, 1.1))))
    height = 22 * CLOUD_DETAIL
    mask, light = billows(width * CLOUD_DETAIL, height, np.array(puffs) * CLOUD_DETAIL)
    lit = np.clip(0.75 * light + np.linspace(0.75, -0.05, height)[:, None], 0, 1)[..., None]
    colour = np.array(rgba(CLOUD_SHADE)[:3]) * (1 - lit) + np.array(rgba(CLOUD_LIT)[:3]) * lit
    alpha = _softened(mask, CLOUD_RIM) * mask * CLOUD_OPACITY * 255
    return Picture(np.dstack([colour, alpha]).round())


def _softened(mask, reach):
    """How far inside `mask` each pixel lies, from 0 at the edge to 1 at `reach` pixels in."""
    inside = mask.astype(float)
    for _ in range(reach):
        padded = np.pad(inside, 1)
        inside = np.minimum.reduce([inside, padded[:-2, 1:-1] + 1 / reach, padded[2:, 1:-1] + 1 / reach,
                                    padded[1:-1, :-2] + 1 / reach, padded[1:-1, 2:] + 1 / reach])
    return np.clip(inside, 0, 1)


def lens_drop(seed):
    """Clear, but for a glint and a bright lower rim."""
    random = np.random.RandomState(seed)
    narrow, lean = random.uniform(1.05, 1.4), random.uniform(0.05, 0.3)

    def drop(x, y):
        radius = np.hypot(x * (narrow - lean * y), y * 1.05)
        shine = np.exp(-((x + 0.25) ** 2 + (y + 0.4) ** 2) / 0.03) + 0.7 * radius ** 4 * np.clip(y + 0.4, 0, 1) + 0.12
        return shine * 0.85, shine * 0.95, shine, (1 - radius) * 8

    return computed(24, 24, drop)


def fog_noise(size, cells, seed):
    return Picture(np.dstack([noise_field(size, size, cells, 3, seed) * 255] * 3 + [np.full((size, size), 255)]))


def thunder():
    crack = noise(0.5, seed=1).highpass(500).lowpass((7000, 1500)).tremolo(31, 0.6).decay(2)
    rumble = noise(3.2, 2500, 2).lowpass((700, 220, 130, 70)).shaped(0.6, 1, 0.55, 0.85, 0.4, 0.5, 0.2, 0.1, 0) * 3
    return mix(crack, (0.08, rumble)).drive(1.5)


def make(out):
    out.frames("cloud{}.png", map(cumulus, range(5)))
    out.frames("Leaf{}.png", [leaf.outlined("F") for leaf in LEAVES], first=1)
    out.frame("firefly.png", box(3, 3, "w", 1))
    out.frame("firefly_halo.png", glow(20, falloff=0.9).faded(0.8))

    out.picture("ledMask.png", glow(64, falloff=0.7))
    # The shader stretches and mixes these three, so none needs the pixels of a screen.
    for name, size, cells in [("noise_1024.png", 256, 3), ("noise_512.png", 128, 4), ("noise_256.png", 64, 4)]:
        out.picture(name, fog_noise(size, cells, size))

    out.frame("dropSpr.png", computed(8, 160, lambda x, y: (0.7, 0.82, 1, 0.32 * (y + 1))))
    out.frames("rainSplat{}.png", [specks(7, 4, (3, 3.9), 0.1 + 0.09 * frame, 4, 6, "bci", 6, (35, 145), 4, 0.02)
                                   for frame in range(7)])
    for index in range(5):
        out.picture(f"effects/Rain/drop{index}.png", lens_drop(index))
    out.sound("thunder.mp3", thunder(), 1)
