"""The Professor flees in his saucer, and the newspapers tell, in pictures, that the storm is home."""
import numpy as np

from cutscenes.cast import BOLT, NINJA_SPREAD, PROFESSOR_HEAD, cloud, ninja, stars
from cutscenes.helicopter import SHRINE, mountain
from kit import *

LETTERS = dict(zip("BRASQUL", strip("""
    kk.  kk.  .k.  .kk  .k.  k.k  k..
    k.k  k.k  k.k  k..  k.k  k.k  k..
    kk.  kk.  kkk  .k.  k.k  k.k  k..
    k.k  k.k  k.k  ..k  kk.  k.k  k..
    kk.  k.k  k.k  kk.  .kk  kkk  kkk
""")))
PAPER = (240, 230, 205)


def space():
    width, height = 320, 180
    sky = ramped(noise_field(width, height, 3, 4, 8) ** 2.2, "kk1UV", 0.9).add(stars(width, height, 330, 2))
    globe = ball(300, 300, "UBbbc", 0.8)
    lands = ball(300, 300, "FGgge", 0.8).where(noise_field(300, 300, 7, 4, 3) > 0.56)
    clouds = ball(300, 300, "345ww", 0.8).where(noise_field(300, 900, 5, 3, 6)[::3] > 0.72)
    planet = globe.add(lands).add(clouds).outlined("c").outlined((111, 208, 242, 90))
    moon = ball(24, 24, STEEL, 0.6).painted(ball(5, 4, "3"), 6, 7).painted(ball(4, 4, "3"), 14, 14)
    return compose(width, height, sky, (moon, 44, 24), (planet, 105, 122))


def saucer():
    dome = ball(34, 36, ICE).painted(PROFESSOR_HEAD.outlined(), 8, 5).painted(box(14, 8, "45w", 3).outlined(), 9, 19)
    hull = ball(84, 18, BRASS, 0.5).painted(blank(84, 1, "N"), 0, 12)
    for index, x in enumerate(range(9, 76, 12)):
        hull = hull.add(ball(4, 4, (RED, TEAL)[index % 2]).outlined(), x, 6)
    return compose(88, 45, (ball(34, 14, "qci").faded(0.7), 27, 31), (ball(44, 12, STONE).outlined(), 21, 29),
                   (dome.outlined(), 26, 0), (hull.outlined(), 1, 20))


def twinkle(reach):
    def light(x, y):
        level = reach - np.sqrt(np.abs(x)) - np.sqrt(np.abs(y))
        return 1, 1, 0.6 + level * 2, (level > 0) + 0.35 * (level > -0.18)

    return computed(45, 45, light)


def print_lines(width, rows, seed, height=1, colour="3"):
    """Words too small to read."""
    random = np.random.RandomState(seed)
    text = blank(width, rows * (height + 2))
    for row in range(rows):
        x = 0
        while x < width:
            length = random.randint(3, 9) * height
            text = text.add(blank(length, height, colour), x, row * (height + 2))
            x += length + height
    return text


def newspaper(photo, seed):
    title = compose(40, 5, *((LETTERS[letter], 4 * index, 0) for index, letter in enumerate("BRASSQUALL"))).zoomed(3)
    page = compose(148, 131, blank(148, 131, PAPER), (title, 15, 5), (blank(138, 2, "k"), 5, 23),
                   (photo.zoomed(2).outlined(), 5, 29), (print_lines(34, 2, seed, 3, "1"), 109, 30),
                   (print_lines(34, 20, seed), 109, 43), (print_lines(138, 1, seed + 1, 4, "1"), 5, 106),
                   *((print_lines(43, 5, seed + column), 5 + 47 * column, 113) for column in range(3)))
    return compose(152, 135, (page.silhouette("t"), 3, 3), page.outlined())


def storm_over_the_shrine():
    rain = [((step * 13) % 50, 12 + (step * 7) % 22 + drop) for step in range(30) for drop in (0, 1)]
    return compose(50, 36, gradient(50, 36, "UBb").dots("c", *rain), (mountain(14), -8, 24), (mountain(12), 32, 26),
                   (mountain(20), 4, 20), (SHRINE.outlined(), 18, 16), (BOLT, 7, 11), (BOLT.mirrored(), 39, 11),
                   (cloud(48, 13, "2345", 2), 1, -1))


def hero():
    rays = computed(50, 36, lambda x, y: (1, 0.78, 0.24, np.sin(np.arctan2(y, x) * 9) > 0))
    return compose(50, 36, blank(50, 36, "l"), rays, (ball(70, 18, GREEN), -10, 29), (ninja(NINJA_SPREAD, 1), 12, 7))


def soundtrack():
    warble = tone("sine", (330, 520, 500, 480), 6, vibrato=(7, 1.5)).fade(2, 0.1)
    away = tone("sine", (500, 3500), 0.5).decay(1)
    ting = melody("E7 B7 -", 0.1, lambda hertz, seconds: tone("sine", hertz, 0.8).decay(3))
    spin = noise(2).bandpass((400, 2200)).tremolo(8, 0.8).shaped(0.2, 0.6, 2)
    fanfares = [melody(score, 0.14).lowpass(3000) * 0.25
                for score in ("G4 C5 E5 G5+C5 - - - -", "A4 C5 F5 G5+D5 - C6+G5+E5 - - - - - -")]
    return mix(warble * 0.3, (6, away * 0.5), (6.6, ting * 0.4), (11, spin), (13, fanfares[0]), (15, spin), (17, fanfares[1]))


def make(out):
    out.picture("cutscenes/spaceBkg.png", space())
    out.picture("cutscenes/ufo.png", saucer())
    for index, reach in enumerate((0.6, 0.85, 0.7, 0.9)):
        out.picture(f"cutscenes/brightStar{index}.png", twinkle(reach))
    out.picture("cutscenes/newspaper1.png", newspaper(storm_over_the_shrine(), 1))
    out.picture("cutscenes/newspaper2.png", newspaper(hero(), 5))
    out.sound("cutscenes/ufo.mp3", soundtrack(), -4)
