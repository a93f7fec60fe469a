"""The panels and buttons of the menus and the HUD: dark lacquer in brass frames."""
import math

import numpy as np
from PIL import Image, ImageDraw

from menus.lettering import lettering
from menus.painting import BRASS, INK, MENU_ATLAS, dithered, mask_of, outline_of, veil

BUTTON = 27  # pixels; shown 4 times as large at 1280x720 and 6 times at 1920x1080
LACQUER = ["#15112b", "#1d1838", "#272047", "#352b5c", "#4b3f7d"]
BLUE = ["#232b5c", "#35478f", "#4a6bc0", "#86a9ec"]
GREEN = ["#17452f", "#237040", "#3c9c4a", "#8ad86b"]
RED = ["#561528", "#8f2135", "#c93a41", "#f48a72"]
GOLD = BRASS[1:5]
CREAM = "#fff6dc"

ICONS = {
    "pause": ["####..####"] * 11,
    "play": ["#" * min(11, 2 * min(row + 1, 13 - row) - (row == 6)) for row in range(13)],
    "skip": [("#" * min(row + 1, 11 - row)).ljust(6, ".") * 2 + "##" for row in range(11)],
    "back": """.....#.......
               ....##.......
               ...###.......
               ..###########
               .############
               #############
               .############
               ..###########
               ...###.......
               ....##.......
               .....#.......""".split(),
    "menu": """......#......
               .....###..##.
               ....#####.##.
               ...#########.
               ..##########.
               .###########.
               #############
               ..#########..
               ..###...###..
               ..###...###..
               ..###...###..
               ..###...###..""".split(),
    "i": """....#####....
            ....#...#....
            .###########.
            #############
            #############
            #####...#####
            ......#......
            #####.#.#####
            #####...#####
            #############
            #############
            .###########.""".split(),
    "restart": """....#####...#
                  ..#########.#
                  .####...#####
                  .##......####
                  ###.....#####
                  ##.....######
                  ##...........
                  ##...........
                  ###.......###
                  .##.......##.
                  .####...####.
                  ..#########..
                  ....#####....""".split(),
    "ok": """...........##
             ..........###
             .........####
             ........####.
             ##.....####..
             ###...####...
             ####.####....
             .#######.....
             ..#####......
             ...###.......""".split(),
    "cancel": ["".join("#" if abs(x - y) < 2 or abs(x + y - 10) < 2 else "." for x in range(11)) for y in range(11)],
    "jump": """.....##.....
               ....####....
               ...######...
               ..########..
               .##########.
               ############
               ....####....
               ....####....
               ............
               ....####....""".split(),
    "shoot": """.....##.....
                ...######...
                ..#..##..#..
                .#........#.
                .#........#.
                ###..##..###
                ###..##..###
                .#........#.
                .#........#.
                ..#..##..#..
                ...######...
                .....##.....""".split(),
    "hand": """...##.......
               ...##.......
               ...##.......
               ...##.##....
               ...##.##.##.
               ##.########.
               ###########.
               .##########.
               ..#########.
               ...#######..
               ...#######..""".split(),
}
SPEAKER = ["....##", "...###", "..####", "######", "######", "######", "######", "######", "..####", "...###", "....##"]
WAVES = [["", "", "", "", "#", "#", "#", "", "", "", ""],
         ["", "", "#", ".#", ".#", ".#", ".#", ".#", "#", "", ""],
         ["#", ".#", "..#", "..#", "..#", "..#", "..#", "..#", "..#", ".#", "#"]]
MUTED = ["", "", "", "##..##", ".####.", "..##..", ".####.", "##..##", "", "", ""]


def icon_mask(rows):
    width = max(map(len, rows))
    return mask_of(np.array([[sign == "#" for sign in row.ljust(width)] for row in rows]))


def stamp_icon(picture, rows, shadow, drop):
    mask = icon_mask(rows)
    x, y = (picture.width - mask.width + 1) // 2, (picture.height - mask.height) // 2 + drop
    picture.paste(shadow, (x, y + 1), mask)
    picture.paste(CREAM, (x, y), mask)


def brass_frame(width, height, radius=3):
    picture = Image.new("RGBA", (width, height))
    draw = ImageDraw.Draw(picture)
    for (left, top, right, bottom), colour in [((0, 0, 1, 1), INK), ((1, 1, 2, 2), BRASS[1]), ((1, 1, 3, 3), BRASS[4]),
                                               ((2, 2, 3, 3), BRASS[3]), ((3, 3, 4, 4), INK)]:
        draw.rounded_rectangle((left, top, width - right, height - bottom), max(1, radius - left), colour)
    return picture, draw


def button(rows, colours, pressed=False):
    picture, draw = brass_frame(BUTTON, BUTTON, 4)
    dark, body, light, shine = colours
    draw.rectangle((4, 4, 22, 22), dark)
    draw.rectangle((4, 4 + 2 * pressed, 22, 20 + 2 * pressed), body)
    if not pressed:
        draw.rectangle((4, 4, 22, 11), light)
        draw.line((5, 4, 21, 4), shine)
    stamp_icon(picture, rows, dark, 1 if pressed else -1)
    return picture


def sound_switch(waves):
    if waves is None:
        return button([f"{cone}.{cross}" for cone, cross in zip(SPEAKER, MUTED)], RED)
    rows = [list(cone.ljust(13, ".")) for cone in SPEAKER]
    for wave, left in zip(WAVES[:waves], (7, 8, 10)):
        for row, signs in zip(rows, wave):
            if signs:
                row[left + len(signs) - 1] = "#"
    return button(["".join(row) for row in rows], BLUE)


def well(draw, box):
    """A sunken field of a panel."""
    left, top, right, bottom = box
    draw.rectangle(box, LACQUER[0])
    draw.line([(left, bottom), (right, bottom), (right, top)], LACQUER[4])
    draw.line([(left, bottom), (left, top), (right, top)], INK)


def panel(width, height):
    picture, draw = brass_frame(width, height)
    y, _ = np.indices((height - 8, width - 8))
    picture.paste(dithered(LACQUER[1:4], 1 - y / height), (4, 4))
    draw.line((4, 4, width - 5, 4), LACQUER[4])
    corner = Image.new("RGBA", (12, 12))
    plate = ImageDraw.Draw(corner)
    plate.polygon([(0, 0), (11, 0), (11, 4), (4, 11), (0, 11)], BRASS[3], INK)
    plate.line([(1, 10), (1, 1), (10, 1)], BRASS[5])
    plate.line((10, 4, 4, 10), BRASS[2])
    plate.rectangle((4, 4, 5, 5), BRASS[0])
    for right in (0, 1):
        for low in (0, 1):
            turned = Image.fromarray(np.array(corner)[:: 1 - 2 * low, :: 1 - 2 * right])
            picture.alpha_composite(turned, (right * (width - 12), low * (height - 12)))
    return picture, draw


def results_frame():
    picture, draw = panel(160, 160)
    well(draw, (11, 80, 148, 112))
    return picture


def inventory_frame():
    """Drawn at twice the other panels' resolution, so that items' portraits keep their detail on it."""
    picture, draw = panel(236, 162)
    well(draw, (160, 20, 226, 97))
    well(draw, (160, 113, 226, 155))
    draw.line((12, 25, 153, 25), BRASS[2])
    return picture.resize((472, 324), Image.NEAREST)


def minimap_frame():
    """Squared paper; the inventory shows it at 0.3 of its size."""
    picture = Image.new("RGBA", (142, 76))
    draw = ImageDraw.Draw(picture)
    well(draw, (0, 0, 141, 75))
    for x in range(7, 141, 8):
        draw.line((x, 1, x, 74), LACQUER[1])
    for y in range(6, 75, 8):
        draw.line((1, y, 140, y), LACQUER[1])
    return picture.resize((947, 507), Image.NEAREST)


def slot():
    picture, draw = brass_frame(36, 36)
    y, x = np.indices((28, 28))
    picture.paste(dithered(BLUE[:3], 1 - np.hypot(x - 13.5, y - 13.5) / 19), (4, 4))
    return picture


def star(earned):
    size, middle = 27, 13
    points = [(middle + reach * math.sin(turn * math.pi / 5), middle + 1 - reach * math.cos(turn * math.pi / 5))
              for turn, reach in enumerate([12.5, 6.2] * 5)]
    mask = Image.new("L", (size, size))
    ImageDraw.Draw(mask).polygon([(round(x), round(y)) for x, y in points], 255)
    picture = Image.new("RGBA", (size, size))
    picture.paste(INK if earned else LACQUER[4], mask=outline_of(mask))
    y, x = np.indices((size, size))
    picture.paste(dithered(BRASS[2:] if earned else LACQUER[:1], 1.35 - (y + x / 2) / 27), mask=mask)
    return picture


def sunburst():
    """The glow behind the results' stars."""
    y, x = np.indices((128, 256))
    reach = np.hypot((x - 127.5) / 128, (y - 100) / 100)
    rays = np.cos(14 * np.arctan2(x - 127.5, 100 - y)) > 0
    alpha = np.clip(1 - reach, 0, 1) * (0.35 + 0.4 * rays) * np.clip((112 - y) / 12, 0, 1)
    return veil(BRASS[4], alpha)


def disc(size, colours, rim):
    y, x = np.indices((size, size))
    reach = np.hypot(x - (size - 1) / 2, y - (size - 1) / 2)
    picture = Image.new("RGBA", (size, size))
    picture.paste(INK, mask=mask_of(reach < size / 2 - 1))
    picture.paste(dithered(GOLD, 1.2 - (x + y) / size / 1.6), mask=mask_of(reach < size / 2 - 2))
    picture.paste(dithered(colours[:3], 1.2 - y / size), mask=mask_of(reach < size / 2 - 2 - rim))
    return picture


def touch_button(rows, colours, pressed):
    picture = disc(24, colours[1:] if pressed else colours, 1)
    stamp_icon(picture, rows, colours[0], 0)
    return picture


def stick_base():
    picture = disc(32, LACQUER, 1)
    arrow = Image.new("RGBA", (32, 32))
    ImageDraw.Draw(arrow).polygon([(15, 4), (16, 4), (18, 6), (13, 6)], CREAM)
    for turn in range(4):
        picture.alpha_composite(arrow.rotate(90 * turn))
    return picture.resize((64, 64), Image.NEAREST)


def skip_hint():
    """The key and the pad's button that skip a cut-scene, and the sign for skipping."""
    picture = Image.new("RGBA", (128, 40))
    draw = ImageDraw.Draw(picture)
    draw.rounded_rectangle((0, 0, 39, 39), 6, "#8e8aa8")
    draw.rounded_rectangle((2, 0, 37, 33), 5, CREAM)
    picture.paste(INK, (12, 7), lettering("C", 12, 16, 4, 0))
    draw.ellipse((46, 1, 83, 38), RED[2])
    picture.paste(CREAM, (58, 10), lettering("B", 11, 16, 4, 0))
    picture.paste(CREAM, (96, 9), icon_mask(ICONS["skip"]).resize((28, 22), Image.NEAREST))
    return picture


def gauge_frame():
    picture = Image.new("RGBA", (64, 9))
    draw = ImageDraw.Draw(picture)
    draw.rounded_rectangle((0, 0, 63, 8), 1, INK, BRASS[3])
    draw.line((1, 8, 62, 8), BRASS[2])
    return picture


def gauge_bar():
    picture = Image.new("RGBA", (64, 9))
    draw = ImageDraw.Draw(picture)
    for row, grey in enumerate((255, 235, 215, 190, 160), 2):
        draw.line((2, row, 61, row), (grey, grey, grey))
    return picture


def with_pressed(name, draw, *arguments):
    return {f"{name}.png": draw(*arguments, False), f"{name}Pressed.png": draw(*arguments, True)}


def menu_frames():
    frames = {
        "pauseFrame.png": panel(150, 96)[0],
        "resultsFrame.png": results_frame(),
        "frame.png": inventory_frame(),
        "minimapFrame.png": minimap_frame(),
        "dot.png": star(True),
        "empty.png": star(False),
        "soundsOff.png": sound_switch(None),
    }
    frames |= {f"soundsOn{waves}.png": sound_switch(waves) for waves in range(4)}
    for name, colours in dict(play=GREEN, ok=GREEN, cancel=RED, menu=RED, back=BLUE, i=BLUE, restart=BLUE).items():
        frames |= with_pressed(name, button, ICONS[name], colours)
    return frames


def hud_frames():
    frames = {
        "hudMask.png": Image.new("RGBA", (8, 8), "white"),
        "button.png": slot(),
        "progressFrame.png": gauge_frame(),
        "progressBar.png": gauge_bar(),
        "skipB.png": skip_hint(),
        "joystick-back.png": stick_base(),
        "joystick-stick.png": disc(16, BLUE[1:], 1).resize((32, 32), Image.NEAREST),
    }
    for name in ("pause", "skip"):
        frames |= with_pressed(name, button, ICONS[name], BLUE)
    for name, icon, colours in [("buttonA", "shoot", RED), ("buttonB", "jump", GREEN), ("buttonC", "hand", BLUE)]:
        frames |= with_pressed(name, touch_button, ICONS[icon], colours)
    return frames


def make(out):
    for name, picture in menu_frames().items():
        out.frame(name, picture, MENU_ATLAS)
    for name, picture in hud_frames().items():
        out.frame(name, picture)
    out.picture("Menus/panel/3.png", sunburst())
