"""A flight across the map of the land, then the ninja at the open door."""
import numpy as np

from cutscenes.cast import BOLT, NINJA_HEAD, cloud, ninja, vignetted
from kit import *

MAP_SIZE = 270

PINE = grid("..g.. ..gG. .ggG. .gGGF ggGGF ..N..")
SHRINE = grid("1111111111111 .rrrrrrrrrrr. ..r...r...r.. .rrrrrrrrrrr. ..r.......r.. ..r.......r.. ..R.......R..")
MINE = grid("...nnnn... .nnttnnnN. nnNNNNNNnN nnNkkkkNNN nnNkkkkNNN nnNk33kNNN")
FACTORY = grid("""
    .45..45.......
    ..4...4.......
    .RR..RR.......
    .RR..RR.......
    .RR..RR.3..3..
    .RR..RR33.33.3
    OOOOOOOOOOOOOO
    OylOylOylOylON
    OOOOOOOOOOOOON
    NNNNNNkkNNNNNN
""")
FORTRESS = grid("""
    .......nrr.....
    .......nr......
    .....3.3.3.....
    3.3..33332..3.2
    332..3y3y2..332
    3y23.33332.33y2
    333333333333332
    33333kkkk333332
    22222kkkk222222
""")
SHIP = grid("...w.. ..ww.. .www5. ...N.. NnnnnN .NNNN.")
WAVE = grid(".ii..i i..ii.")


def mountain(size):
    peak = polygon(2 * size + 1, size + 1, [(0, size), (size, 0), (2 * size, size)], "4")
    peak = peak.painted(polygon(2 * size + 1, size + 1, [(size, 0), (size + 2, size), (2 * size, size)], "3"))
    return peak.painted(blank(2 * size, size // 2 - 1, "w").faded(0.85)).outlined("2")


def land_map():
    """Quiet and pale along the middle, where the helicopter shows through it."""
    y, x = np.mgrid[0:1:MAP_SIZE * 1j, 0:1:MAP_SIZE * 1j]
    height = 1 - np.hypot((x - 0.5) / 0.46, (y - 0.36) / 0.44) + 0.36 * (noise_field(MAP_SIZE, MAP_SIZE, 7, 4, 5) - 0.5)
    chart = ramped(np.clip(height * 1.6 + 0.55, 0, 1), "BBbbc", 0.6)
    climate = np.clip(y * 1.25 + 0.25 * (noise_field(MAP_SIZE, MAP_SIZE, 9, 3, 2) - 0.5), 0, 1)
    chart = chart.add(ramped(climate, "w5egggeet", 0.6).where(height > 0.04).outlined("l", grow=False))
    for step in range(0, MAP_SIZE, 45):
        chart = chart.add(blank(MAP_SIZE, 1, "w").faded(0.25), 0, step).add(blank(1, MAP_SIZE, "w").faded(0.25), step, 0)

    random = np.random.RandomState(4)
    for column, row in sorted(random.randint(8, MAP_SIZE - 8, (420, 2)).tolist(), key=lambda point: point[1]):
        level, is_near_route = height[row, column], abs(column - 142) < 30
        if level < -0.15 and column % 5 == 0:
            chart = chart.add(WAVE, column, row)
        elif level > 0.15 and row < 52 and column % 2:
            chart = chart.add(mountain(9 + column % 6), column - 12, row - 10)
        elif level > 0.15 and 62 < row < 165 and not is_near_route:
            chart = chart.add(PINE, column, row)
    sights = ((SHRINE, 122, 12), (MINE, 66, 104), (FACTORY, 172, 132), (FORTRESS, 96, 190), (SHIP, 150, 222), (SHIP, 60, 228))
    chart = compose(MAP_SIZE, MAP_SIZE, chart, *((sight.outlined().zoomed(2), x, y) for sight, x, y in sights))
    return chart.add(cloud(30, 12, "2345", 1).outlined(), 72, 176).add(BOLT, 84, 189)


def chopper(turn):
    cabin = ball(46, 28, RED).painted(ball(24, 18, ICE).outlined(), 24, 0).painted(NINJA_HEAD, 28, 7)
    cabin = cabin.painted(blank(46, 2, "y"), 0, 20).painted(box(11, 12, "mmm", 2).outlined(), 9, 5)
    tail = polygon(38, 20, [(0, 0), (4, 0), (9, 10), (37, 8), (37, 19), (3, 14)], RED, 2)
    skids = line(42, 8, [(0, 6), (37, 6), (41, 3)], "5", 2).add(blank(2, 6, "4"), 9, 0).add(blank(2, 6, "4"), 28, 0)
    rotor = ball(84, 3, "45w") if turn else ball(84, 3, "3").add(ball(40, 3, "45w"), 22, 0)
    fan = line(13, 13, [(0, 6), (12, 6)], "w", 2).rotated(45 + 90 * turn)
    return compose(100, 45, (skids.outlined(), 37, 35), (tail.outlined(), 4, 10), (box(5, 7, STEEL).outlined(), 54, 3),
                   (cabin.outlined(), 34, 9), (rotor, 15, 1), (fan, 0, 7))


def open_door(beat):
    sky = gradient(62, 42, "Bbcip")
    for seed, (x, y) in enumerate(((2, 24), (34, 8), (40, 30))):
        sky = sky.add(cloud(28, 10, "45ww", seed), x - 9 * beat, y)
    hold = gradient(220, 60, "k1122")
    for x in range(8, 220, 24):
        hold = hold.add(box(4, 54, STONE).dots("1", *((1, y) for y in range(4, 52, 6))), x, 0)
    porthole = ball(14, 14, BRASS).add(ball(10, 10, "bcci"), 2, 2).outlined()
    pack = box(22, 13, GREEN, 4).add(blank(22, 1, "t"), 0, 7).outlined()
    crate = box(16, 14, WOOD, bevel=2).add(line(16, 14, [(1, 1), (14, 12)], "N")).outlined()
    lamp = "FGge" if beat else RED
    return vignetted(compose(
        220, 60, hold, (box(68, 50, RED, 7).outlined(), 75, 5), (box(62, 42, "w", 5).painted(sky).outlined(), 78, 9),
        (porthole, 38, 14), (porthole, 182, 14), (glow(30, lamp[2]), 140, 2), (ball(6, 6, lamp).outlined(), 151, 13),
        (box(12, 7, STONE).tiled(220, 7), 0, 53), (crate, 46, 38), (crate, 160, 38), (pack, 98, 36),
        (ninja(scarf=beat), 97, 30)))


def soundtrack():
    def rotor(seconds, cutoff):
        return (noise(seconds).lowpass(cutoff) + tone("saw", 52, seconds).lowpass(200) * 0.3).tremolo(13, 0.95)

    go = tone("square", "A5", 0.12).lowpass(2500).fade(0.01, 0.02) * 0.08
    return mix(rotor(12, 700).fade(2, 2), (12, rotor(9, 300).fade(0.3, 2)), (12, noise(9).bandpass(900).fade(0.5, 2) * 0.3),
               *((second, go) for second in (13, 15, 17, 19)))


def make(out):
    out.picture("cutscenes/map.png", land_map())
    out.picture("cutscenes/redDot.png", grid(".rr. rprr rrrR .RR.").outlined("w"))
    for beat in (0, 1):
        out.picture(f"cutscenes/chopper{beat + 1}.png", chopper(beat))
        out.picture(f"cutscenes/paracuteCutscene{beat}.png", open_door(beat))
    out.sound("cutscenes/helicopter.mp3", soundtrack())
