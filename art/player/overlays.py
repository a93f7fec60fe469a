"""What floats over an object: the speech bubble with its icons, and the arrow that says "use me"."""
import math

from kit import *

TAIL = grid("5ww5 5w5. 45..")
HEART = grid(".rr.rr. rprrrrR rrrrrrR .rrrrR. ..rrR.. ...R...")
QUESTION = grid(".BBB. BB.BB ...BB ..BB. ..B.. ..... ..B..")
EXCLAMATION = grid("rr rr rR rR RR .. rR")
HAPPY = grid("..yyyy.. .ylyyyy. ylkyykyo yykyykyo yyyyyyyo yykyykyo .yykkyo. ..oooo..")
ANGRY = grid("..rrrr.. .rprrrr. rkkrrkkR rrwkkwrR rrrrrrrR rrrkkrrR .rkrrkR. ..RRRR..")
SMALL_Z, BIG_Z = grid("bbb .b. bbb"), grid("BBBBB ...B. ..B.. .B... BBBBB")
STAR = grid(".o. oyo .o.")
ARROW = grid("...lly... ...lyo... ...lyo... ...lyo... llllyyyyo .lyyyyyo. ..lyyyo.. ...yyo... ....o....")


def bubble():
    return compose(14, 13, box(14, 10, "5ww", radius=3), (TAIL, 3, 10)).outlined()


def snores():
    layers = [(SMALL_Z, 0, 5), (SMALL_Z.recoloured("b", "B"), 3, 3), (BIG_Z, 6, 0)]
    return [compose(11, 8, *layers[:count]) for count in (1, 2, 3)]


def circling_stars(turn):
    angles = (2 * math.pi * (turn + i) / 3 for i in range(3))
    return compose(12, 8, *((STAR, 4.5 + 4 * math.cos(a), 2.5 + 2.4 * math.sin(a)) for a in angles))


def make(out):
    pictures = {"speechBubble": bubble(), "heart1": HEART, "question": QUESTION, "exclamation": EXCLAMATION,
                "happy": HAPPY, "angry": ANGRY, "useArrow": ARROW.outlined()}
    for name, picture in pictures.items():
        out.frame(f"{name}.png", picture)
    out.frames("zzz{}.png", snores())
    out.frames("ko{}.png", [circling_stars(i / 8) for i in range(8)])
