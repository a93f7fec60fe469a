"""The checkpoint: a pole, two tiles tall, up which the shrine's banner runs."""
import math

from kit import *

BANNER = grid("""
    prrrrrrrrrrR
    rrrrrllrrrR.
    rrrrllrrrR..
    rrrllllrR...
    rrrrrllrrR..
    rrrrllrrrrR.
    RRRRlRRRRRRR
""")
LIMP = grid("43. 443 433 433 332 32. 2..")


def waving(phase):
    columns = ((BANNER.cropped(x, 0, 1, 7), x, 1 + round(math.sin(phase - x * 0.7) * min(x / 4, 1))) for x in range(12))
    return compose(12, 9, *columns)


def pole(flag, y, lamp):
    base = compose(10, 4, (box(6, 2, STONE), 2, 0), (box(10, 2, STONE), 0, 2))
    return compose(32, 32, (flag, 17, y), (tube(2, 24, WOOD, vertical=True), 15, 4), (base, 11, 27),
                   (ball(4, 4, lamp), 14, 1)).outlined(grow=False)


def make(out):
    raising = [pole(LIMP.recoloured("234", "Rrp"), y, BRASS) for y in (17, 13, 9)]
    flutter = [pole(waving(step * math.pi / 2), 5, "oylw") for step in range(4)]
    names = out.frames("checkpoint{}.png", [pole(LIMP, 19, STONE), *raising, *flutter])
    lower = out.animation("disableCheckpoint", 0.1, names[:1])
    hoist = out.animation("enableCheckpoint", 0.09, names[1:4] + names[4:] * 6)
    chime = melody("D5 G5 A5 D6 - -", 0.07, lambda hertz, seconds: tone("triangle", hertz, seconds * 2).decay())
    out.profile("Checkpoint", {"width": 1, "height": 2, "serializable": True, "hp": 1}, sprite=names[0],
                animations=[lower, hoist],
                sounds={"preload": out.sound("sounds/UI/powerup/powerup.wav", chime.echo(0.11), 2)})
    out.text("Check Point", "Checkpoint", "Point de contrôle", "Checkpoint", "Kontrollpunkt", "Punto de control",
             "Контрольная точка", "체크포인트", "チェックポイント", "檢查點", "检查点")
