"""Every particle file. Sizes and speeds suit the scale at which the game shows each emitter."""
from kit import *
from effects.common import cloud, emitter

ANY_ANGLE = (0, 180)

BUBBLE = grid("""
    ..www..
    .w...w.
    w.w...w
    w.....w
    w.....5
    .w...5.
    ..555..
""")

STAR = grid("""
    ...w...
    ...w...
    ..www..
    wwwwwww
    ..www..
    ...w...
    ...w...
""")

LEAF = grid("""
    ....ww
    ..www5
    .ww455
    .w455.
    .455..
    3.....
""")


def make(out):
    def texture(name, picture):
        return out.picture(f"particles/{name}.png", picture.zoomed(8))

    def particles(name, *arguments, **settings):
        emitter(out, f"particles/{name}.plist", *arguments, **settings)

    square = texture("fillSquareParticle", blank(1, 1, "w"))
    puff = texture("puff", cloud(12, 12, [(4, 5, 3.6), (8, 4.5, 3.4), (8, 8, 3.5), (4.5, 8, 3.3)], "45ww"))
    bubble, star, leaf = texture("bubble", BUBBLE), texture("star", STAR), texture("leaf", LEAF)

    # Fire and smoke: shown at 0.05 to 0.15, and at 0.2 to 0.7.
    particles("squareFire", [("l", 1), ("y", 1), ("o", 1), ("r", 0.9), ("m", 0)], (0.5, 0.15), 70, texture=square,
              positionVariance=(75, 25), angle=(90, 15), speed=(260, 120), gravity=(0, 700), startSize=(85, 25),
              endSize=(25, 10))
    particles("squareSmoke", [("4", 0.8), ("3", 0.65), ("2", 0.4), ("2", 0)], (1.0, 0.3), 32, texture=square,
              positionVariance=(10, 6), angle=(90, 16), speed=(110, 35), startSize=(16, 5), endSize=(40, 10))
    particles("flare/candleFlare", [("w", 1), ("y", 1), ("o", 0.9), ("R", 0)], (0.8, 0.3), 30, 22, duration=0.3,
              texture=star, additive=True, angle=(90, 110), speed=(620, 300), gravity=(0, -1100), drag=1.0,
              startSize=(48, 16), endSize=12)
    particles("smoke/toonCloud", [("2", 0.9), ("3", 0.8), ("4", 0)], (1.4, 0.4), 8, 7, duration=0.6, texture=puff,
              positionVariance=(24, 16), angle=(90, 80), speed=(90, 45), gravity=(0, 70), drag=1.6, startSize=(36, 10),
              endSize=(68, 14))
    particles("lavaSmoke", [("y", 0), ("o", 0.9), ("R", 0.5), ("2", 0.3), ("2", 0)], (2.0, 0.6), 6, texture=square,
              positionVariance=(28, 0), angle=(90, 12), speed=(22, 9), sway=(3, 2), startSize=(2, 1), endSize=(6, 2))
    emitter(out, "effects/flame/whiteSmoke.plist", [("w", 0.7), ("5", 0.5), ("5", 0)], (0.9, 0.3), 12, 2, duration=0.4,
            texture=puff, positionVariance=(4, 2), angle=(90, 18), speed=(30, 10), startSize=(8, 2), endSize=(20, 5))
    particles("dust", [("t", 0), ("s", 0.6), ("t", 0.4), ("t", 0)], (0.9, 0.3), 36, texture=puff,
              positionVariance=(44, 2), angle=(90, 88), speed=(75, 35), drag=2.2, startSize=(14, 5), endSize=(36, 10))

    # The player's breath at 0.025 of his sprite, and the jet pack's trail at 0.3.
    particles("bubbles", [("i", 0.9), ("i", 0.8), ("c", 0)], (1.2, 0.4), 3, texture=bubble, angle=(90, 14),
              speed=(380, 100), sway=(30, 15), startSize=(45, 15), endSize=(85, 20))
    particles("bubbleTrail", [("w", 1), ("c", 0.9), ("b", 0.5), ("B", 0)], (0.55, 0.15), 55, texture=puff,
              positionVariance=(6, 4), angle=(-90, 18), speed=(200, 70), drag=2.0, startSize=(16, 5), endSize=(34, 8))
    particles("leafs", [("g", 1), ("e", 1), ("y", 1), ("o", 0)], (3.5, 1.0), 8, texture=leaf, positionVariance=(36, 20),
              angle=(190, 25), speed=(55, 25), gravity=(-8, -16), sway=(6, 3), startSize=(9, 2), rotation=ANY_ANGLE,
              spin=(0, 220))

    particles("recharge", [("b", 0), ("c", 1), ("w", 1)], 0.5, 50, duration=1.6, texture=star, additive=True,
              angle=ANY_ANGLE, radius=(26, 2), speed=-50, startSize=(8, 2), endSize=3)
    particles("spell", [("w", 1), ("x", 1), ("v", 0.9), ("b", 0)], (1.0, 0.4), 45, 24, duration=0.7, texture=star,
              angle=ANY_ANGLE, radius=(5, 4), speed=(60, 35), gravity=(0, 70), drag=2.0,
              startSize=(11, 4), endSize=2)
    particles("flashes", [("w", 1), ("i", 0)], (0.16, 0.05), 7, texture=star, additive=True, positionVariance=(90, 24),
              startSize=(20, 8), endSize=8)
    particles("tunnelStars", [("b", 0), ("c", 1), ("w", 1), ("w", 1)], (1.3, 0.2), 70, texture=star, additive=True,
              angle=ANY_ANGLE, radius=(14, 10), speed=(70, 35), drag=-1.6, startSize=2, endSize=(11, 4))
    for number, colour in enumerate("rygc", 1):
        particles(f"confetti{number}", [(colour, 1)] * 5 + [(colour, 0)], (5.0, 1.0), 16, duration=4.0, texture=square,
                  angle=(-90, 25), speed=(60, 25), gravity=(0, -6), sway=(7, 4), startSize=(4, 1), rotation=ANY_ANGLE,
                  spin=(0, 400))
