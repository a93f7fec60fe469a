"""The ninja is beamed away and tumbles through a tunnel of rings."""
import numpy as np

from cutscenes.cast import NINJA_FLAILING, NINJA_SPREAD, console, gear, ninja, vignetted, workshop
from kit import *

WIDTH, HEIGHT, FLOOR = 240, 60, 55
CHAMBER = box(32, 38, "w")  # the game draws the ninja behind the machine: this stays clear
CHAMBER_AT = (104, 11)


def beam(phase):
    if phase is None:
        return CHAMBER.silhouette("B").faded(0.25)
    light = CHAMBER.silhouette("c").faded(0.3)
    for y in range(-phase * 4, 38, 12):
        light = light.add(blank(32, 1, "w").faded(0.85), 0, y).add(blank(32, 2, "i").faded(0.35), 0, y + 1)
    return light


def teleporter(phase):
    step, running = phase or 0, phase is not None
    lamps = [(blank(3, 2, "ciw"[(index + step) % 3] if running else "1"), 5 + index * 6, 3) for index in range(7)]
    plate = compose(48, 8, box(48, 8, BRASS, 3, 2), *lamps).outlined()
    pillar = tube(4, 40, STEEL, vertical=True).outlined()
    room = compose(WIDTH, HEIGHT, workshop(WIDTH, HEIGHT, FLOOR, "k1F"), (glow(110, "c").faded(0.7 * running), 65, -25),
                   (gear(22, "DDNO", step / 3), 30, 10), (gear(16, "DDNO", -step / 3), 186, 9),
                   (line(40, 30, [(0, 8), (10, 20), (24, 22), (39, 6)], "mRr", 2), 62, 24),
                   (line(40, 30, [(0, 4), (8, 16), (22, 20), (39, 12)], TEAL, 2), 140, 22),
                   (console(26, 26, step), 48, 28), (console(22, 30, step + 2), 166, 24))
    room = room.erased(CHAMBER, *CHAMBER_AT).add(beam(phase), *CHAMBER_AT)
    return vignetted(compose(WIDTH, HEIGHT, room, (pillar, 99, 9), (pillar, 135, 9), (plate, 95, 2), (plate, 95, 48)))


def dissolving(step):
    figure = compose(32, 60, (ninja(NINJA_SPREAD) if step else ninja(), 3, 25 - 2 * step))
    kept = np.random.RandomState(1).rand(60, 32) >= (step - 1) / 4
    return figure.tinted("i", min(step / 3, 1)).where(kept)


def ring(x, y):
    radius, angle = np.hypot(x, y), np.arctan2(y, x)
    band = (np.abs(radius - 0.9) < 0.06) * (np.sin(angle * 12) > -0.6) + 0.5 * (np.abs(radius - 0.77) < 0.015)
    return 0.45 + 0.35 * np.sin(angle * 2), 0.55 - 0.25 * np.sin(angle * 2), 1, band * 0.9


def soundtrack():
    charge = tone("saw", (60, 120, 900), 2.6, vibrato=(14, 0.6)).lowpass(2200).shaped(0.1, 0.4, 1)
    zap = (tone("square", (2400, 90), 0.7) + noise(0.7).highpass(1500)).decay()
    rings = [(5 + 0.5 * step, tone("sine", (200 + 25 * step, 620 + 50 * step), 0.9).shaped(0, 0.2, 1, 0) * 0.35)
             for step in range(14)]
    rush = noise(8.8).bandpass((300, 700, 3000)).fade(1, 2)
    return mix(tone("triangle", 55, 4.5).fade(1.5, 0.1) * 0.3, (2, charge * 0.5), (4.5, zap), (5, rush), *rings)


def make(out):
    out.picture("cutscenes/teleportOff.png", teleporter(None))
    for phase in range(3):
        out.picture(f"cutscenes/teleport{phase}.png", teleporter(phase))
    for step in range(6):
        out.picture(f"cutscenes/ninjaTeleported{step}.png", dissolving(step))
    for index, body in enumerate((NINJA_SPREAD, NINJA_FLAILING)):
        out.picture(f"cutscenes/ninjaFront{index}.png", ninja(body, index))
    out.picture("cutscenes/TunnelRing.png", computed(160, 160, ring))
    out.sound("cutscenes/teleport.mp3", soundtrack(), -4)
