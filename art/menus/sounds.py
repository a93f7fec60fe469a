"""The sounds of the menus, the results and the credits."""
from kit import *


def bell(hertz, seconds):
    return (tone("sine", hertz, seconds + 0.35) + tone("triangle", 2 * hertz, seconds + 0.35) * 0.3).decay(3)


def horn(hertz, seconds):
    return tone("square", hertz, seconds, duty=0.3, vibrato=(6, 0.12)).lowpass(2600).adsr(0.01, 0.2, 0.6, 0.06)


def gunshot(seed):
    return (noise(0.16, (14000, 1500), seed).decay(4) + tone("sine", (170, 50), 0.12).decay(2)).drive(2.5)


def make(out):
    out.sound("sounds/UI/magic/magic.wav", melody("D5 A5 D6 F6 A6 D7", 0.05, bell).echo(0.13, 0.35, 2))
    out.sound("coin.mp3", melody("B5 E6+B6 - -", 0.06, bell), -1)

    fanfare = melody("D5 F#5 A5 D6 - A5 Bb5+F5 - - C6+G5 - - D6+A5+F#5 - - - - - - - -", 0.09, horn)
    bass = melody("D3 - - - - - Bb2 - - C3 - - D3 - - - - - - - -", 0.09, lambda hertz, seconds: tone("triangle", hertz, seconds).fade(0.005, 0.04))
    out.sound("sounds/jingles/mystery_reveal.wav", (fanfare + bass * 1.5).fade(0, 0.4).echo(0.18, 0.25, 2), 3)

    burst = mix(*((0.08 * shot, gunshot(shot)) for shot in range(8)))
    out.sound("sounds/weapons/guns/machine_gun_loop.wav", burst.wrapped(0.64), 4, loop=True)
