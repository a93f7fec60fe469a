"""The credits: a banner, the holes shot through it and the pane of glass before it."""
import io
import math
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from menus.painting import BRASS, dithered, mask_of, veil

CRIMSON = ["#240a1c", "#3f0f26", "#611530", "#861d38", "#ab2a40", "#cc4248"]


def flag():
    """Crimson silk in the wind, with a brass hem."""
    y, x = np.indices((213, 320))
    ripple = x / 17 + y / 46 + 1.2 * np.sin(y / 37 + x / 71)
    light = 0.5 + 0.27 * np.cos(ripple) + 0.09 * np.cos(2.3 * ripple + 1)
    down = y - 106 + 3 * np.sin(ripple)
    picture = dithered(CRIMSON, light)
    picture.paste(dithered(BRASS[:5], light), mask=mask_of((abs(abs(down) - 82) < 2) | (abs(abs(down) - 88) < 1)))
    return picture.convert("RGB").resize((1280, 852), Image.NEAREST)


def spot(size, alpha_at):
    """A black, slightly ragged blot whose opacity is `alpha_at` the distance from its middle (1 at the edge)."""
    y, x = np.indices((size, size)) - (size - 1) / 2
    turn = np.arctan2(y, x)
    reach = np.hypot(x, y) / (size / 2) * (1.1 + 0.06 * np.sin(5 * turn) + 0.04 * np.sin(8 * turn + 1))
    return veil("black", alpha_at(reach))


def crack():
    dice = random.Random(3)
    mask = Image.new("L", (768, 768))
    draw = ImageDraw.Draw(mask)
    rays = []
    for ray in range(13):
        turn, length = (ray + dice.random() * 0.7) * 2 * math.pi / 13, dice.uniform(190, 370)
        turns = [turn + dice.uniform(-0.06, 0.06) for _ in range(6)]
        rays.append([(384 + reach * math.cos(turn), 384 + reach * math.sin(turn))
                     for reach, turn in zip(np.linspace(22, length, 6), turns)])
    for ray, neighbour in zip(rays, rays[1:] + rays[:1]):
        draw.polygon([ray[0], ray[1], neighbour[1], neighbour[0]], dice.randrange(30, 130))
        for step in range(5):
            draw.line(ray[step : step + 2], 230 - 30 * step, 7 - step)
            if dice.random() > step * 0.3:
                draw.line([ray[step], neighbour[step]], 170, 3)
    return mask.reduce(3)


def glass():
    """Slanted reflections on a dark pane."""
    y, x = np.indices((360, 640))
    slant = x + 0.6 * y
    gleam = sum(strength * np.exp(-(((slant - middle) / width) ** 4))
                for middle, width, strength in [(130, 42, 0.42), (200, 9, 0.3), (700, 30, 0.28), (752, 7, 0.22)])
    pixels = (22, 14, 34) + (gleam * (1 - y / 520))[..., None] * (200, 215, 220)
    jpeg = io.BytesIO()
    Image.fromarray(pixels.astype(np.uint8)).save(jpeg, "JPEG", quality=92)
    return jpeg.getvalue()


def make(out):
    out.picture("Menus/flag.png", flag())
    out.picture("Menus/blurredFlag.png", flag().reduce(4).filter(ImageFilter.GaussianBlur(3)))
    out.picture("Menus/breakglass.png", veil("white", np.array(crack()) / 255))
    out.picture("Menus/blurredBreakglass.png", veil("white", np.array(crack().filter(ImageFilter.BoxBlur(7))) / 400))
    out.file("textures/Menus/glass0.jpg", glass())
    out.frame("blackSpot4.png", spot(20, lambda reach: (1 - reach) * 7), "Menus/mainMenu.plist")
    out.frame("blackSpot3.png", spot(16, lambda reach: (1 - reach) * 0.9), "Menus/mainMenu.plist")
