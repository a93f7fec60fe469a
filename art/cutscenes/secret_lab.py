"""The Professor gloats over the storm that he has bottled."""
from cutscenes.cast import BOLT, cloud, console, gear, professor, thunder, vignetted, workshop
from kit import *

WIDTH, HEIGHT, FLOOR = 300, 60, 55

ROBOT = grid("""
    ....r.....
    ....O.....
    .lyyyyyO..
    .ykrkkrON.
    .yOOOOOON.
    ..NNNNNN..
    OlyyyyyOON
    OyyNrNyONN
    OyyNNNyONN
    4.yyyyON.3
    ..ON..ON..
    .OON..OON.
""").outlined()


def bottled_storm(flash):
    glass = box(50, 42, "UBBc" if flash else "UUUb", 12)
    glass = glass.painted(cloud(44, 18, "345w" if flash else "1234", 3), 3, 4 + flash)
    glass = glass.dots("c", *((6 + (step * 11) % 38, 23 + (step * 7 + flash * 4) % 13 + drop)
                              for step in range(14) for drop in (0, 1)))
    if flash:
        glass = glass.add(BOLT.zoomed(2), 20, 19).add(BOLT, 9, 21).add(BOLT.mirrored(), 37, 21)
    glass = glass.add(line(12, 16, [(2, 15), (2, 8), (5, 3)], "i"), 2, 3)
    base = box(58, 9, BRASS, 2, 2).dots("N", *((x, 4) for x in range(4, 56, 5)))
    return compose(60, 55, (glass.outlined(), 4, 5), (tube(22, 6, BRASS, vertical=True).outlined(), 18, 0),
                   (base.outlined(), 0, 45))


def coil(flash):
    rings = [(tube(10, 2, "DNOo", vertical=True), 2, y) for y in range(12, 28, 3)]
    return compose(14, 34, (tube(4, 24, STONE, vertical=True), 5, 8), *rings, (box(14, 4, STONE), 0, 30),
                   (ball(10, 10, ICE if flash else STEEL), 2, 0)).outlined()


def laboratory(flash):
    room = workshop(WIDTH, HEIGHT, FLOOR, "1UV" if flash else "k1U")
    room = compose(WIDTH, HEIGHT, room, (glow(130, "c").faded(0.75 if flash else 0.3), 85, -35),
                   (gear(24, "DDNO", flash / 2), 34, 9), (gear(14, "DDNO", 0.5 - flash / 2), 56, 8),
                   (gear(20, "DDNO", flash / 2), 238, 8), (console(26, 24, flash), 60, 30),
                   (coil(flash), 97, 20), (coil(flash), 214, 20), (bottled_storm(flash), 120, 1),
                   (professor(flash), 185, 30), *((ROBOT, x, 42 - (flash + x) % 2) for x in (41, 235, 250)))
    if flash:
        room = room.add(line(20, 12, [(0, 8), (4, 2), (7, 9), (11, 3), (16, 6)], "i"), 109, 18)
        room = room.add(line(46, 14, [(0, 4), (8, 9), (14, 1), (22, 7), (30, 2), (35, 10), (42, 11)], "i"), 175, 14)
    return vignetted(room)


def soundtrack():
    hum = tone("saw", "D2", 9).lowpass(260).tremolo(5, 0.3).fade(2, 2)
    organ = melody("D3+F3+A3 - - C#3+E3+Bb3 - - D3+F3+A3 - - -", 0.55,
                   lambda hertz, seconds: tone("square", hertz, seconds, vibrato=(6, 0.1)).lowpass(1100).fade(0.1, 0.4))
    laugh = [(6 + 0.2 * step, tone("saw", (330 - 18 * step, 250 - 18 * step), 0.14).bandpass(1000).fade(0.02, 0.06))
             for step in range(6)]
    return mix(hum * 0.5, (2, organ * 0.15), (2, thunder(2.5)), (6, thunder(2.8, 1)), *laugh)


def make(out):
    for flash in (0, 1):
        out.picture(f"cutscenes/secretLab{flash}.png", laboratory(1 - flash))
    out.sound("cutscenes/secretLab.mp3", soundtrack(), -2)
    out.text("Meanwhile,\nin the super secret laboratory of Dr. Mad...",
             "Meanwhile,\nin the super secret laboratory of the Professor...",
             "Pendant ce temps,\ndans le laboratoire ultra secret du Professeur...",
             "Nel frattempo,\nnel laboratorio supersegreto del Professore...",
             "Unterdessen,\nim streng geheimen Labor des Professors...",
             "Mientras tanto,\nen el laboratorio supersecreto del Profesor...",
             "Тем временем\nв сверхсекретной лаборатории Профессора...",
             "한편,\n아무도 모르는 교수의 초특급 비밀 연구소에서는...",
             "そのころ、\n誰も知らない教授の超極秘研究所では…",
             "與此同時，\n在教授那間無人知曉的超級祕密實驗室裡……",
             "与此同时，\n在教授那间无人知晓的超级秘密实验室里……")
