"""Water and lava: the pictures that their shaders read, bubbles and the splash."""
import io

import numpy as np

from kit import *

SIZE = 64  # of the repeating pictures

BUBBLES = strip("""
    ........  ........  ..oyyo..  l..y...l
    ........  ........  .oyllyo.  ..l..y..
    ........  ..oyyo..  oyl.oooO  y......o
    ...yo...  .oylooO.  oyooooOO  .o....o.
    ..oyoO..  .oyoooO.  .ooooOO.  oy....yO
    ........  ........  ........  ........
    ........  ........  ........  ........
    ........  ........  ........  ........
""")

BUOYANCY = {"linearDrag": 0.25, "maxDrag": 60.0, "angularDrag": 2.0, "lift": 0.05, "maxLift": 10.0}


def channels(red, green, blue):
    return computed(SIZE, SIZE, lambda x, y: (red, green, blue, 1))


def offsets(cells, seed):
    """Smooth displacements, x in red and y in green."""
    return channels(*(noise_field(SIZE, SIZE, cells, 2, seed + axis) for axis in range(3)))


def light_net(seed):
    """The net of bright lines that waves throw: the borders between cells around scattered points."""
    points = (np.indices((4, 4)).reshape(2, -1).T + np.random.RandomState(seed).rand(16, 2) * 0.8) * SIZE / 4
    y, x = np.indices((SIZE, SIZE)) + 7 * np.array([noise_field(SIZE, SIZE, 4, 1, seed + axis) for axis in (1, 2)])
    apart = (np.stack([x, y], -1)[:, :, None] - points + SIZE / 2) % SIZE - SIZE / 2
    nearest = np.sort(np.linalg.norm(apart, axis=-1), axis=-1)
    return np.exp(-(nearest[..., 1] - nearest[..., 0]) / 1.6)


def jpeg(out, name, picture):
    data = io.BytesIO()
    picture.image().convert("RGB").save(data, "JPEG", quality=95, subsampling=0)
    out.file(f"textures/{name}", data.getvalue())


def splash():
    plop = tone("sine", (420, 110), 0.12).decay(1.5)
    spray = noise(0.55, seed=3).bandpass((2600, 1500, 700), 1.0).shaped(0.4, 1, 0.5, 0.3, 0.15, 0.05, 0)
    drips = [(start, tone("sine", (hertz, hertz * 1.7), 0.05).decay() * 0.2)
             for start, hertz in ((0.16, 700), (0.25, 950), (0.31, 620), (0.42, 1100))]
    return mix(plop * 0.7, spray, *drips)


def make(out):
    jpeg(out, "textures_refraction5.jpg", offsets(3, 10))
    jpeg(out, "18.jpg", offsets(4, 20))
    out.picture("ripples.png", offsets(6, 30))
    jpeg(out, "water-texture.jpg", channels(light_net(1), light_net(5), noise_field(SIZE, SIZE, 4, 2, 7)))
    jpeg(out, "effects/caustics/Caustics.jpg", channels(*[light_net(9)] * 3))
    # Strongest at the water's edge, which is the bottom of the picture.
    out.picture("effects/caustics/causticAlpha.png",
                computed(32, 32, lambda x, y: (1, 1, 1, ((y + 1) / 2) ** 2 * np.clip(8 * (0.97 - np.abs(x)), 0, 1))))
    # Lava's colours, from crust on the left to white heat on the right.
    out.picture("perlin.png", ramped(np.tile((np.arange(32) + 0.5) / 32, (2, 1)), "DmmRRROOOoooyyyl"))
    out.frames("bubble{}.png", [bubble.zoomed(3) for bubble in BUBBLES])
    sounds = {"splash": out.sound("WaterSplash.mp3", splash(), -2)}

    out.profile("Water", {"type": "Fluid", "density": 2.0, "serializable": True, **BUOYANCY}, sounds=sounds)
    out.profile("Lava", {"type": "Fluid", "density": 3.0, "damage": 100.0, "serializable": True, **BUOYANCY}, sounds=sounds)
