"""A little tug. The picture's middle is the point (1.4, 0.4) of its body: the middle of the deck."""
from kit import *
from vehicles.common import vehicle

LIFEBUOY = grid("""
    .kkkk.
    kwrrwk
    krkkRk
    krkkRk
    kwRR5k
    .kkkk.
""")

PROPELLER = grid("""
    .k....
    kyk...
    kOkkkk
    k43333
    kOkkkk
    kyk...
    .k....
""")


def hull():
    shape = polygon(41, 14, [(0, 2), (28, 2), (33, 0), (40, 0), (38, 8), (29, 13), (6, 13), (0, 8)], "455w", bevel=2)
    keel = polygon(41, 14, [(0, 8), (40, 8), (29, 13), (6, 13)], RED, bevel=2)
    rail = line(41, 14, [(0, 2), (28, 2), (33, 0), (40, 0)], "t").add(line(41, 14, [(0, 3), (28, 3), (33, 1), (40, 1)], "N"))
    shape = shape.painted(keel).painted(blank(41, 1, "B"), 0, 7).painted(rail)
    for x in (20, 26, 32):
        shape = shape.add(grid(".O. OcO .N."), x, 4)
    return shape.outlined()


def body():
    cabin = box(11, 11, WOOD).add(box(4, 4, ICE).outlined("D"), 5, 1).add(box(3, 8, "DNn"), 1, 3).dots("y", (3, 7))
    roof = box(14, 2, RED).outlined()
    funnel = tube(4, 9, BRASS, vertical=True).add(blank(4, 2, "1")).add(blank(4, 1, "r"), 0, 3).outlined()
    lamp = grid(".k. klk kyk")
    flag = grid("5bbb. 4bcbb 4BB.. 4.... 4.... 3.... 3.... 3....")
    return compose(48, 36, (PROPELLER, 2, 25), (flag, 5, 11), (funnel, 10, 8), (cabin.outlined(), 17, 7), (lamp, 26, 2),
                   (roof, 16, 4), (hull(), 3, 15), (LIFEBUOY, 10, 19))


def make(out):
    vehicle(out, "Boat", {"hp": 200, "damage": 20}, body())
