"""The title screen: a fortress at sunset, and the brass bullet that carries the game's name."""
import random

import numpy as np
from PIL import Image, ImageDraw

from menus.lettering import lettering
from menus.painting import BRASS, INK, dithered, mask_of, outline_of

WIDTH, HEIGHT, PIXEL = 320, 180, 4  # the parade's sprites are shown at 4 too
GROUND = 147  # the parade walks 0.183 of the height above the bottom
SKY = ["#17123a", "#231a4d", "#35205f", "#52276f", "#782f78", "#a43a78", "#d04c6e", "#ee6f5c", "#fb9a55", "#ffc66b"]
COPPER = ["#3d1520", "#74272a", "#ab4430", "#d96b3c", "#f59d62", "#ffe0b8"]


def sky(dice):
    y, x = np.indices((HEIGHT, WIDTH))
    from_sun = np.hypot(x - 150, y - 128)
    picture = dithered(SKY, y / 165 + 0.3 * np.exp(-from_sun / 70))
    draw = ImageDraw.Draw(picture)
    for _ in range(70):
        star_x, star_y = dice.randrange(WIDTH), int(dice.random() ** 2 * 55)
        draw.point((star_x, star_y), dice.choice(["#8f7bc0", "#8f7bc0", "#ffe9d0"]))
    picture.paste(dithered(["#fff6cf", "#ffe58f", "#ffd070"], (y - 102) / 40), mask=mask_of(from_sun < 27))
    for left, top, length in [(-6, 92, 70), (96, 112, 44), (158, 119, 50), (236, 84, 90), (18, 103, 50)]:
        draw.line((left + 9, top - 1, left + length - 18, top - 1), SKY[5])
        draw.line((left, top, left + length, top), SKY[6])
        draw.line((left + 6, top + 1, left + length - 5, top + 1), SKY[9])
    return picture


def mountains(picture, dice, peaks, slope, lit, colours):
    """A range whose faces towards the sun catch its light and whose feet sink into mist."""
    y, x = np.indices((HEIGHT, WIDTH))
    for peak_x, peak_y in peaks:
        rough = np.convolve([dice.uniform(-3, 3) for _ in range(WIDTH)], np.ones(4) / 3, "same")
        crest = peak_x + np.cumsum([dice.uniform(-1.5, 1.5) for _ in range(HEIGHT)])
        crest += peak_x - crest[peak_y]
        body = y >= peak_y + abs(x - peak_x) * slope + rough
        picture.paste(dithered(colours, (y - 112) / 34), mask=mask_of(body))
        sunny = (x > crest[:, None]) == (peak_x < 150)
        picture.paste(lit, mask=mask_of(body & sunny & (y < peak_y + 16 + 3 * rough + 5 * ((x + y) % 2))))


def pine(draw, x, foot, height, colour):
    draw.line((x, foot, x, foot - height), colour, max(1, height // 30))
    tier = max(3, height // 9)
    for top in range(foot - height, foot - 2 * tier + 2, tier):
        reach = 1 + (top + tier - foot + height) * 0.26
        low = top + tier * 1.6
        draw.polygon([(x, top), (x + reach, low), (x, low - tier * 0.3), (x - reach, low)], colour)


def pagoda(draw, x, foot, storeys, half):
    wall, roof, rim, window = "#33194a", "#1f1238", "#b8486e", "#ffcf6b"
    for _ in range(storeys):
        draw.rectangle((x - half, foot - 8, x + half, foot), wall)
        draw.line((x + half, foot - 8, x + half, foot), rim)
        for offset in range(-half + 2, half - 1, 4):
            draw.rectangle((x + offset, foot - 4, x + offset, foot - 2), window)
        eaves = half + 6
        outline = [(-eaves, -9), (-half - 2, -8), (-half + 3, -12), (half - 3, -12), (half + 2, -8), (eaves, -9)]
        points = [(x + dx, foot + dy) for dx, dy in outline]
        draw.polygon(points + [(x + eaves - 2, foot - 6), (x - eaves + 2, foot - 6)], roof)
        draw.line(points[3:], rim)
        foot, half = foot - 11, half - 2
    draw.polygon([(x - half, foot - 1), (x, foot - 5), (x + half, foot - 1)], roof)
    draw.line((x, foot, x, foot - 11), roof)


def fortress(draw):
    draw.polygon([(0, 150), (0, 122), (10, 116), (62, 116), (68, 124), (80, 129), (92, 140), (112, 150)], "#2a1745")
    draw.line([(62, 116), (68, 124), (80, 129), (92, 140)], "#8d3a6c")
    pagoda(draw, 56, 117, 1, 6)
    pagoda(draw, 30, 116, 5, 13)


def gate(draw, x):
    for post in (x - 10, x + 8):
        draw.rectangle((post, GROUND - 26, post + 2, GROUND), "#7a1f3a")
        draw.line((post + 2, GROUND - 26, post + 2, GROUND), "#e0524e")
    draw.rectangle((x - 14, GROUND - 21, x + 14, GROUND - 20), "#a82c42")
    draw.rectangle((x - 15, GROUND - 27, x + 15, GROUND - 26), "#a82c42")
    draw.line([(x - 19, GROUND - 31), (x - 12, GROUND - 29), (x + 12, GROUND - 29), (x + 19, GROUND - 31)], INK, 2)


def ground(picture, dice):
    y, _ = np.indices((HEIGHT - GROUND, WIDTH))
    picture.paste(dithered(["#2b1a38", "#1f142e", "#160f24"], y / 26), (0, GROUND))
    draw = ImageDraw.Draw(picture)
    for _ in range(60):
        x, top, size = dice.randrange(WIDTH), GROUND + dice.randrange(8, 30), dice.randrange(3, 9)
        draw.rounded_rectangle((x, top, x + size, top + size // 2), 1, "#281a38")
        draw.line((x + 1, top, x + size - 1, top), "#3b2547")
    for x in range(WIDTH):
        draw.line((x, GROUND, x, GROUND + dice.choice([3, 4, 4, 5, 7])), "#1f3f45")
        draw.line((x, GROUND - dice.choice([0, 0, 0, 0, 1, 2]), x, GROUND + dice.choice([1, 1, 2])), "#39705a")
        draw.point((x, GROUND), "#c9b562" if abs(x - 150) < dice.randrange(130) else "#679a5c")


def background():
    dice = random.Random(7)
    picture = sky(dice)
    mountains(picture, dice, [(262, 88), (305, 98), (214, 108), (88, 104), (4, 92)], 0.72, "#e0707a",
              ["#7c3579", "#a04479", "#d0627a"])
    mountains(picture, dice, [(236, 120), (290, 114), (186, 129), (118, 128)], 0.42, "#8d3a74",
              ["#4b2563", "#5c2a6b", "#7c3579"])
    draw = ImageDraw.Draw(picture)
    for x in range(90, WIDTH, 4):
        pine(draw, x + dice.randrange(3), GROUND + 3, dice.randrange(7, 12) + abs(x - 150) // 14, "#351c52")
    fortress(draw)
    gate(draw, 100)
    for x, height in [(5, 52), (19, 34), (316, 88), (299, 56), (284, 34)]:
        pine(draw, x, GROUND + 3, height, "#1b1230")
    ground(picture, dice)
    return picture.convert("RGB").resize((WIDTH * PIXEL, HEIGHT * PIXEL), Image.NEAREST)


def bullet():
    """A cartridge in flight. The menu shows it 4 times its size when it is 75 pixels high."""
    y, x = np.indices((75, 236))
    shoulder, tip = 172, 234
    neck = 28 - (x - shoulder + 12) / 4
    nose = 24 * np.clip(1 - ((x - shoulder) / (tip - shoulder)) ** 2, 0, 1) ** 0.65 - 0.5
    radius = np.select([x < 2, x < 9, x < 15, x < shoulder - 12, x < shoulder], [-1, 29, 23, 28, neck], nose)
    across = (y - 37) / np.maximum(radius, 1)
    light = np.interp(across, [-1, -0.78, -0.62, -0.4, 0.2, 0.7, 0.88, 1], [0.55, 1, 1, 0.75, 0.55, 0.2, 0.42, 0.2])
    light -= 0.3 * np.isin(x, [8, 9, 10, shoulder - 13, shoulder - 1, shoulder, shoulder + 1, shoulder + 9])
    light += 0.2 * np.isin(x, [2, 15, shoulder - 12, shoulder + 10])
    body = abs(y - 37) <= radius
    picture = Image.new("RGBA", (236, 75))
    picture.paste(INK, mask=outline_of(mask_of(body)))
    picture.paste(dithered(BRASS, light), mask=mask_of(body & (x < shoulder)))
    picture.paste(dithered(COPPER, light), mask=mask_of(body & (x >= shoulder)))
    return picture


def name():
    """The name in slanted steel capitals, standing out of a red block."""
    letters = np.zeros((47, 212), bool)
    word = np.array(lettering("BRASSQUALL", 10, 24, 6, 2)) > 0
    for row, pixels in enumerate(word):
        left = 16 - row // 4
        letters[7 + row, left : left + len(pixels)] = pixels
    block = np.logical_or.reduce([np.roll(letters, (depth, depth // 2), (0, 1)) for depth in range(5)])
    y, _ = np.indices(letters.shape)
    picture = Image.new("RGBA", letters.shape[::-1])
    picture.paste(INK, mask=outline_of(mask_of(block), 2))
    picture.paste("#c22a3e", mask=mask_of(block))
    picture.paste(INK, mask=outline_of(mask_of(letters)))
    shine = np.interp(y, [7, 21, 22, 37], [1, 0.6, 0, 0.8])
    picture.paste(dithered(["#7f93c4", "#aebfe0", "#dbe6f7", "#ffffff"], shine), mask=mask_of(letters))
    picture.paste("#ffffff", mask=mask_of(letters & ~np.roll(letters, 1, 0)))
    return picture


def make(out):
    out.picture("Menus/mainMenuBkg.png", background())
    out.picture("Menus/bullet.png", bullet())
    out.picture("Menus/title.png", name())
