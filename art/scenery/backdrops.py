"""The far and the near background plane of each setting. Both stay low in contrast, so that the level stands out."""

import math

import numpy as np

from .backdrop import COLUMNS, HEIGHT, ROWS, SCALE, WIDTH, Backdrop, along_rows

CAVE_MURK = "#1c1624"  # the dark that the caves' planes fade into


def _crag(art, x, top, half_width, color, lit, tuft):
    """A limestone tower with trees on its shoulders."""
    depth = np.clip(ROWS - top, 0, None)
    ragged = along_rows(np.cumsum([art.random.uniform(-0.7, 0.7) for _ in range(HEIGHT)]))
    reach = half_width * (depth / 60) ** 0.42 + ragged
    inside = (ROWS >= top) & (abs(COLUMNS - x) < reach)
    art.fill(inside, color)
    art.fill(inside & (COLUMNS - x < -reach * 0.35 + ragged[::-1] * 1.5), lit)
    for _ in range(14):
        row = top + int(art.random.random() ** 2 * 60)
        across = art.random.choice((-1, -0.3, 0.5, 1))
        art.oval(x + across * reach[row * SCALE, 0], row + 1, art.random.randint(2, 5), tuft, 0.5)


def _pagoda(art, x, base, storeys, half_width, wall, roof, window):
    for storey in range(storeys):
        half, y = half_width - 2 * storey, base - 9 * storey
        art.box(x - half, y - 6, 2 * half + 1, 7, wall)
        for offset in range(-half + 2, half - 1, 4):
            art.box(x + offset, y - 4, 1, 2, window)
        eave = half + 5
        art.polygon([(x - eave, y - 8), (x - eave + 3, y - 6), (x + eave - 3, y - 6), (x + eave, y - 8),
                     (x + half, y - 8), (x + half - 3, y - 11), (x - half + 3, y - 11), (x - half, y - 8)], roof)
    art.box(x, base - 9 * storeys - 8, 1, 8, roof)


def _bamboo(art, x, width, color, lit, leaf):
    lean = art.random.uniform(-0.05, 0.05)
    for y in range(-art.random.randrange(24), HEIGHT, 24):
        left = x + lean * y
        art.box(left, y, width, 24, color)
        art.box(left, y + 2, 1, 21, lit)
        art.box(left - 1, y, width + 2, 1, lit)
        if y < 130 and art.random.random() < 0.6:
            side = art.random.choice((-1, 1))
            tip = (left + side * 10, y - 6)
            art.line([(left, y), tip], leaf)
            for angle in (-0.5, 0.1, 0.7, 1.3):
                dx, dy = side * math.cos(angle) * 11, math.sin(angle) * 11
                art.polygon([tip, (tip[0] + dx / 2, tip[1] + dy / 2 - 1), (tip[0] + dx, tip[1] + dy),
                             (tip[0] + dx / 2, tip[1] + dy / 2 + 1)], leaf)


def _thicket(art, row, color, lit):
    art.box(0, row, WIDTH, HEIGHT, color)
    for x in art.spread(34):
        y, radius = row + art.random.randint(-7, 3), art.random.randint(6, 11)
        art.oval(x, y, radius, lit)
        art.oval(x + 1, y + 2, radius, color)


def _deepen_sky(art, zenith, upper, deep_until, clear_from):
    """Tints the top of a plane towards a deep sky: fully down to row `deep_until`, fading out by `clear_from`.

    The game's floating messages are half-opaque white and cross the top third of the screen: a pale sky there swallows
    them, so day skies keep their pale haze for the lower half of the picture."""
    art.haze(upper, clear_from, deep_until, 1)
    art.haze(zenith, deep_until, 0, 0.55)


def forest():
    back, front = Backdrop(1), Backdrop(2)
    back.sky((20, "#6fb7c9"), (100, "#b5e0cf"), (160, "#f4f0c4"))
    back.glow("#fffbe0", 172, 136, 60, 0.9)
    back.oval(172, 136, 10, "#fffdf0")
    for x, y, length in ((6, 128, 54), (222, 124, 66), (112, 138, 42)):
        back.cloud(x, y, length, "#f6fbef", "#d3ebe2")
    for x, top, half in ((8, 96, 22), (92, 84, 20), (138, 116, 18), (196, 102, 22), (300, 78, 24)):
        _crag(back, x, top, half, "#9ccbc0", "#b0d8c6", "#93c6b2")
    back.haze("#e6efcb", 105, 175, 0.95)
    for x, top, half in ((48, 104, 26), (248, 122, 34)):
        _crag(back, x, top, half, "#6ea9a0", "#8abda8", "#5fa08c")
    _pagoda(back, 248, 124, 2, 8, "#b98f80", "#587f86", "#f4f0c4")
    back.haze("#cfe6c0", 130, 200, 0.9)
    _deepen_sky(back, "#153a8a", "#1c4aa0", 98, 150)
    back.hills(178, "#8cc2a0", "#a3d0a8", (2, 7), (5, 3), (31, 1))
    for x in front.spread(7):
        _bamboo(front, x, 2, "#7fb896", "#9ccca2", "#86bf98")
    _thicket(front, 184, "#6fae8c", "#8cc298")
    for x in front.spread(4):
        _bamboo(front, x, 4, "#559778", "#79b484", "#5ca07a")
    _thicket(front, 202, "#44846e", "#5fa078")
    front.tint("#17406a", np.clip((184 - ROWS) / 60, 0, 0.85))
    front.lift(34)
    back.lift(8)
    return back.image, front.image


def _dripstones(art, count, length, color, lit):
    for hanging in (True, False):
        root, way = (28, 1) if hanging else (212, -1)
        art.box(0, 0 if hanging else root, WIDTH, 29, color)
        for x in art.spread(count):
            size, half = art.random.uniform(0.25, 1) * length, art.random.uniform(8, 15)
            profile = [(half * (1 - step / 6) ** 1.7 + art.random.uniform(0, 1), root + way * size * step / 6)
                       for step in range(7)]
            left = [(x - reach, y) for reach, y in profile]
            art.polygon(left + [(x + reach, y) for reach, y in reversed(profile)], color)
            art.polygon(left + [(x - reach * 0.55, y) for reach, y in reversed(profile)], lit)


def _trestle(art, row, color, lit):
    for x in range(0, WIDTH, 40):
        art.box(x, row, 3, HEIGHT, color)
        for y in range(row + 3, HEIGHT, 30):
            art.line([(x, y), (x + 40, y + 30)], color)
            art.line([(x + 40, y), (x, y + 30)], color)
    art.box(0, row, WIDTH, 3, color)
    art.box(0, row - 1, WIDTH, 1, lit)


def caves():
    back, front = Backdrop(3), Backdrop(4)
    back.sky((30, "#1d1428"), (120, "#3a1f3a"), (200, "#8f3a34"))
    _dripstones(back, 17, 95, "#35203c", "#432744")
    for x, top, width in ((74, 96, 5), (232, 74, 8)):
        back.glow("#c2502e", x, 160, 80, 0.6)
        back.polygon([(x - 26, 0), (x - 7, top - 12), (x - 2, top), (x + width + 2, top), (x + 34, 0)], "#2b1a33")
        back.box(x, top, width, HEIGHT, "#a8452f")
        for _ in range(36):
            back.box(x + back.random.randrange(width), back.random.randint(top, 190), 1, 7, "#cc6c38")
    back.haze("#b04a30", 140, 200, 0.7)
    back.box(0, 190, WIDTH, HEIGHT, "#b5502f")
    for _ in range(90):
        back.box(back.random.randrange(WIDTH), back.random.randint(190, HEIGHT), back.random.randint(4, 16), 1,
                 back.random.choice(("#cc6c38", "#9c3c30")))
    _dripstones(back, 9, 66, "#2b1a33", "#3d2339")
    _trestle(front, 120, "#3d2638", "#6b3c3c")
    front.polygon([(118, 107), (140, 107), (137, 116), (121, 116)], "#3d2638")
    front.oval(129, 107, 8, "#7a5038", 0.4)
    for x in (124, 134):
        front.oval(x, 117, 2, "#2a1b2e")
    _dripstones(front, 8, 52, "#261a2e", "#3c2740")
    for x in front.spread(4):
        for lean, size in ((-7, 12), (0, 20), (6, 14)):
            tip = (x + lean * 1.6, 210 - size)
            front.polygon([(x + lean / 2 - 2, 212), (tip[0] - 2, tip[1] + 3), tip, (tip[0] + 2, tip[1] + 3),
                           (x + lean / 2 + 2, 212)], "#4f6fa0")
            front.line([(x + lean / 2 - 1, 210), tip], "#7fb4cf")
    # The lava falls and crystals behind would otherwise outshine the lava and the foes in front.
    back.tint(CAVE_MURK, 0.45)
    front.tint(CAVE_MURK, 0.35)
    return back.image, front.image


def _peak(art, x, top, snow, snow_shade, rock, rock_shade):
    depth = ROWS - top

    def ragged(size):
        walk = np.cumsum(np.repeat([art.random.uniform(-size, size) for _ in range(HEIGHT // 5)], 5))
        return along_rows(walk - walk[top])

    inside = (depth >= 0) & (COLUMNS - x > -depth * 0.95 + ragged(0.7)) & (COLUMNS - x < depth + ragged(0.7))
    shaded = COLUMNS - x > depth * 0.12 + ragged(1.3)
    snowy = depth < 42 + art.wobble((9, 7), (23, 6), (47, 4))
    for part, color in ((snowy & ~shaded, snow), (snowy & shaded, snow_shade), (~snowy & ~shaded, rock),
                        (~snowy & shaded, rock_shade)):
        art.fill(inside & part, color)


def _pine(art, x, base, height, color, snow):
    art.box(x - 1, base - 4, 2, 8, color)
    tiers = max(3, height // 9)
    for tier in range(tiers):
        half, y = height * 0.24 * (1 - tier / (tiers + 0.6)), base - 3 - tier * height / (tiers + 1)
        tip = (x, y - 2 * height / (tiers + 1))
        art.polygon([(x - half, y), tip, (x + half, y)], color)
        art.polygon([(x - half, y - 1), tip, (x - half * 0.2, y - 4)], snow)


def snow():
    back, front = Backdrop(5), Backdrop(6)
    back.sky((20, "#4f74b8"), (100, "#9dbbe4"), (160, "#f3d9dc"))
    back.glow("#fff4e4", 122, 122, 60, 0.8)
    _deepen_sky(back, "#17338a", "#1f449c", 98, 150)
    back.oval(122, 122, 8, "#fffaf0")
    for x, y, length in ((196, 110, 72), (14, 114, 48)):
        back.cloud(x, y, length, "#eef2fc", "#c3d0ee")
    for x, top in ((20, 112), (96, 106), (214, 108), (296, 100)):
        _peak(back, x, top, "#dfe4f6", "#b4c0e6", "#aab6de", "#9ba9d6")
    back.haze("#e6d9e8", 115, 175, 0.9)
    for x, top in ((156, 98), (262, 118), (52, 124)):
        _peak(back, x, top, "#fbf6f8", "#a9b8e2", "#8e9bc8", "#7181b6")
    back.haze("#d5dcf2", 120, 195, 0.95)
    for row, count, heights, color, cap, ground in ((176, 26, (14, 24), "#93abd0", "#c9d8f0", "#bccdea"),
                                                    (200, 8, (38, 66), "#5f80a8", "#b4c9e8", "#9fb6dc")):
        skyline = front.hills(row, ground, cap, (1, 5), (3, 4))
        for x in front.spread(count):
            _pine(front, x, skyline[x] + 2, front.random.randint(*heights), color, cap)
    front.lift(36)
    back.lift(8)
    return back.image, front.image


def _gear(art, x, y, radius, color, lit, hole):
    teeth = radius // 3 + 4
    rim = [((step + bevel) * math.tau / teeth, reach) for step in range(teeth)
           for bevel, reach in ((0, radius - 5), (0.12, radius), (0.42, radius), (0.54, radius - 5))]
    for shift, shade in ((-1, lit), (0, color)):
        art.polygon([(x + shift + reach * math.cos(a), y + shift + reach * math.sin(a)) for a, reach in rim], shade)
    art.oval(x, y, radius * 0.62, hole)
    for spoke in range(6):
        angle = spoke * math.tau / 6 + radius
        art.line([(x, y), (x + radius * 0.7 * math.cos(angle), y + radius * 0.7 * math.sin(angle))], color, radius // 8)
    art.oval(x, y, radius * 0.2, color)
    art.oval(x, y, radius * 0.07, lit)


def factory():
    back, front = Backdrop(7), Backdrop(8)
    back.sky((30, "#2c2530"), (130, "#54403c"), (210, "#7d5a40"))
    for x in range(40, WIDTH, 80):
        back.glow("#b98a50", x, 100, 62, 0.55)
        for radius, color in ((21, "#3d3034"), (18, "#c9a468")):
            back.oval(x, 76, radius, color)
            back.box(x - radius, 76, 2 * radius + 1, 44 + radius, color)
        for step in range(-18, 18, 6):
            back.box(x + step, 138 - (rise := back.random.randint(6, 30)), back.random.choice((3, 6)), rise, "#ad8858")
        for step in (-7, 6):
            back.box(x + step, 56, 1, 84, "#54403c")
        for y in range(76, 138, 15):
            back.box(x - 19, y, 38, 1, "#54403c")
        back.box(x + 36, 0, 8, HEIGHT, "#3a2e34")
        back.box(x + 36, 0, 1, HEIGHT, "#5c463e")
    for x, y, radius in ((78, 176, 44), (141, 196, 27), (262, 182, 38)):
        _gear(back, x, y, radius, "#54403a", "#7d5e42", "#634a3e")
    back.haze("#86623f", 140, 225, 0.7)
    iron, lit, brass = "#3a3038", "#5e4a44", "#7d6040"
    for y in (36, 48):
        front.box(0, y, WIDTH, 2, iron)
    for x in range(0, WIDTH, 20):
        front.line([(x, 48), (x + 10, 37), (x + 20, 48)], iron, 2)
    for x, length in ((104, 44), (250, 26)):
        for y in range(50, 50 + length, 4):
            front.box(x - 1, y, 3, 3, iron)
        front.line([(x, y + 3), (x + 4, y + 8), (x + 1, y + 12), (x - 3, y + 9)], iron, 2)
    for y, size in ((186, 6), (198, 9)):
        front.box(0, y, WIDTH, size, iron)
        front.box(0, y + 1, WIDTH, 1, lit)
        for x in front.spread(7):
            front.box(x, y - 1, 3, size + 2, lit)
    for x, top in ((30, 112), (196, 128)):
        front.box(x + 16, 50, 6, 120, iron)
        front.box(x + 17, 50, 1, 120, lit)
        front.oval(x + 19, top, 19, iron, 0.6)
        front.box(x, top, 39, HEIGHT, iron)
        front.box(x + 4, top, 3, HEIGHT, lit)
        for y in (top, top + 34):
            front.box(x - 1, y, 41, 2, brass)
        front.oval(x + 22, top + 16, 6, brass)
        front.oval(x + 22, top + 16, 4, "#a8946c")
        front.line([(x + 22, top + 16), (x + 24, top + 13)], iron)
    _gear(front, 128, 214, 34, iron, lit, (0, 0, 0, 0))
    return back.image, front.image


def _battlement(art, x, top, width, color, lit):
    art.box(x, top, width, HEIGHT, color)
    for step in range(0, width - 2, 8):
        art.box(x + step, top - 4, 5, 4, color)
        art.box(x + step, top - 4, 5, 1, lit)


def _junk(art, x, deck, hull, sail):
    art.polygon([(x - 40, deck - 10), (x - 24, deck), (x + 22, deck), (x + 26, deck - 9), (x + 40, deck - 12),
                 (x + 30, deck + 22), (x - 26, deck + 22)], hull)
    for offset, height in ((-16, 48), (10, 68)):
        mast = x + offset
        art.polygon([(mast - 5, deck - height + 8), (mast + 12, deck - height), (mast + 20, deck - height / 2),
                     (mast + 17, deck - 10), (mast - 8, deck - 8)], sail)
        for y in range(deck - height + 14, deck - 8, 8):
            art.line([(mast - 6, y + 1), (mast + 17, y - 3)], hull)
        art.box(mast, deck - height - 5, 2, height + 5, hull)
    art.box(x + 31, deck - 6, 2, 3, "#ffd27a")


def fortress():
    back, front = Backdrop(9), Backdrop(10)
    back.sky((20, "#0d1030"), (110, "#232c62"), (160, "#4c4c8a"))
    for _ in range(110):
        back.box(back.random.randrange(WIDTH), back.random.randrange(130), 1, 1,
                 back.random.choice(("#4c5894", "#7884bc", "#d6dcf4")))
    back.glow("#8c9cd4", 96, 82, 72, 0.8)
    back.oval(96, 82, 17, "#eef0dc")
    for x, y, radius in ((90, 76, 4), (102, 88, 3), (103, 75, 2), (91, 90, 2)):
        back.oval(x, y, radius, "#d0d6d0")
    for x, y, length in ((92, 102, 66), (4, 74, 42), (164, 70, 54)):
        back.cloud(x, y, length, "#5a66a4", "#343e7a")
    back.hills(153, "#323872", "#3e4480", (2, 5), (7, 2))
    _crag(back, 250, 122, 74, "#20244e", "#2c3262", "#20244e")
    _battlement(back, 208, 120, 85, "#20244e", "#48528c")
    for x, base, storeys, half in ((250, 118, 5, 14), (216, 118, 2, 7), (286, 118, 2, 7)):
        _pagoda(back, x, base, storeys, half, "#323a6e", "#181c40", "#f0c070")
    back.box(0, 160, WIDTH, HEIGHT, "#2c3872")
    back.haze("#121840", 160, 225, 1)
    for y in range(161, HEIGHT, 2):
        reach = 5 + (y - 160) * 0.35
        back.box(96 + back.random.uniform(-reach, reach / 2), y, back.random.randint(3, 12), 1, "#9aa8d4")
        for _ in range(4):
            back.box(back.random.randrange(WIDTH), y, back.random.randint(4, 14), 1, "#384684")
    stone, lit = "#12142c", "#485488"
    _junk(front, 70, 186, stone, "#544a78")
    _battlement(front, 0, 202, WIDTH, stone, lit)
    _battlement(front, 214, 160, 29, stone, lit)
    front.box(226, 170, 3, 6, "#ffd27a")
    front.box(160, 138, 3, 70, stone)
    front.line([(150, 152), (194, 128)], stone, 2)
    front.line([(150, 152), (161, 136), (194, 128), (194, 160)], stone)
    front.box(189, 160, 11, 10, stone)
    front.lift(38)
    back.lift(18)
    return back.image, front.image
