"""What light is drawn with, and the profiles of lights and rooms."""

import io

import numpy as np
from kit import *
from PIL import Image

EFFECTS_ATLAS = "effects/effects.plist"
LIGHT = {"activated": True, "lightType": "LightTypeNormal", "minBrightness": 0.5, "maxBrightness": 1.0,
         "frequency": 0.5, "width": 2.0, "height": 2.0, "castShadows": False}


def _square(size):
    """x and y from 0 to 1 over a picture, from its top left."""
    return np.meshgrid(*[np.linspace(0, 1, size)] * 2)


def _polar(size):
    x, y = _square(size)
    return np.hypot(2 * x - 1, 2 * y - 1), np.arctan2(2 * y - 1, 2 * x - 1)


def _ease(amount):
    amount = np.clip(amount, 0, 1)
    return amount * amount * (3 - 2 * amount)


def _grey(brightness):
    return Image.fromarray((np.clip(brightness, 0, 1) * 255).round().astype(np.uint8)).convert("RGB")


def _jpeg(brightness):
    data = io.BytesIO()
    _grey(brightness).save(data, "JPEG", quality=98)
    return data.getvalue()


def _veil(opacity, colour="w"):
    return Picture(np.dstack([blank(*opacity.shape, colour).pixels[..., :3], np.clip(opacity, 0, 1) * 255]))


def _cone():
    """The lamp is at the middle of the right edge."""
    x, y = _square(128)
    along, across = 1 - x, abs(2 * y - 1)
    return _ease((1 - across / np.maximum(along, 0.01)) * 2.2) * _ease((1 - along) * 1.5)


def _penumbra():
    """The shadow's corner is at the bottom left; the dark grows from the left edge to the diagonal."""
    x, y = _square(64)
    return _ease(x / np.maximum(1 - y, 0.01))


def _flares():
    radius, angle = _polar(128)
    falloff = np.clip(1 - radius, 0, 1)
    hexagon = radius * np.cos((angle + np.pi) % (np.pi / 3) - np.pi / 6)
    return {
        "mainFlare.png": falloff ** 3 + falloff ** 1.5 * abs(np.cos(3 * angle)) ** 40 * 0.6,
        "flare1.png": _ease((0.8 - hexagon) * 10) * 0.45,
        "flare3.png": _ease(falloff * 8) * (0.2 + 0.4 * radius ** 4),
    }


def make(out):
    radius, angle = _polar(128)
    out.file("textures/lightMap.jpg", _jpeg(_ease(1 - radius) ** 0.9))
    out.file("textures/spotLightMap.jpg", _jpeg(_cone()))
    out.picture("penumbraTexture.png", _veil(_penumbra(), (0, 0, 0)))
    shafts = 0.7 + 0.18 * np.sin(angle * 13) + 0.12 * np.sin(angle * 22 + 1)
    out.picture("flare.png", _grey(_ease(1 - radius) * (shafts + (1 - shafts) * _ease(1 - radius * 5))))
    for name, opacity in _flares().items():
        out.frame(name, _veil(opacity), EFFECTS_ATLAS)

    scope = np.clip(_ease((1.25 - radius) * 2), 0, 1)
    out.file("textures/effects/thermalVision/mask.jpg", _jpeg(scope))
    out.file("textures/effects/thermalVision/noise.jpg", _jpeg(np.random.RandomState(1).random_sample((64, 64))))

    out.profile("PointLight", LIGHT | {"type": "PointLightGameObject"}, atlases=[EFFECTS_ATLAS])
    out.profile("SpotLight", LIGHT | {"type": "SpotLightGameObject", "fov": 60.0}, atlases=[EFFECTS_ATLAS])
    out.profile("Room", {"serializable": True}, atlases=[])
