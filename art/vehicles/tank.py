"""A stubby green tank with a domed turret. The body's middle is 0.9 m above the axles."""
from kit import *
from vehicles.common import vehicle

EMBLEM = grid("""
    ..l..
    lllyy
    .lyy.
    .y.O.
""")


def track():
    belt = box(48, 18, "112", 9)
    for x in range(7, 42, 3):
        belt = belt.dots("4", (x, 0), (x + 1, 0)).dots("3", (x + 1, 17), (x + 2, 17))
    belt = belt.dots("3", (3, 2), (1, 5), (0, 8), (1, 12), (3, 15), (44, 2), (46, 5), (47, 8), (46, 12), (44, 15))
    roller = ball(5, 5, STEEL).dots("k", (2, 2)).outlined()
    return belt.add(box(44, 14, "k", 7), 2, 2).add(box(28, 5, "122"), 10, 5).add(roller, 17, 10).add(roller, 24, 10).outlined()


def hull():
    plate = polygon(50, 10, [(6, 0), (39, 0), (49, 7), (49, 9), (0, 9), (0, 6)], GREEN, bevel=2)
    for x, y, width in [(7, 2, 8), (24, 4, 9), (34, 1, 5)]:
        plate = plate.painted(box(width, 3, "G", 1), x, y)
    plate = plate.painted(blank(50, 1, "k"), 0, 7).painted(blank(50, 1, "g"), 0, 8)
    plate = plate.dots("e", *((x, 5) for x in range(4, 44, 5))).add(grid("kkk kll kyl"), 42, 3)
    return plate.outlined()


def turret():
    dome = ball(22, 22, GREEN).cropped(0, 0, 22, 15).add(EMBLEM, 8, 6).add(grid("kkkkk kciik kkkkk"), 14, 4)
    return dome.painted(blank(22, 2, "O"), 0, 12).painted(blank(22, 1, "y"), 0, 12).outlined()


def body():
    hatch = box(8, 3, BRASS, 1).outlined()
    aerial = grid("rrp3 .RR3 ...3 ...3 ...3 ...3 ...3 ...2 ...2 ...2 ...2 ...2 ...2 ...2 ...2 ...2")
    exhaust = tube(3, 7, STEEL, vertical=True).add(blank(3, 1, "1")).outlined()
    return compose(56, 52, (aerial, 10, 9), (exhaust, 6, 20), (hatch, 23, 7), (turret(), 16, 9), (track(), 3, 31),
                   (hull(), 2, 22))


def wheel():
    rim = ball(14, 14, STEEL).add(box(10, 10, "2", 5), 2, 2).add(ball(6, 6, BRASS), 4, 4)
    return rim.dots("5", (6, 2), (11, 6), (7, 11), (2, 7)).dots("k", (6, 6), (7, 7), (6, 7), (7, 6)).outlined()


def cannon():
    """Its middle is 0.6 m out from the pivot."""
    return compose(32, 10, (tube(20, 4, STEEL).outlined(), 8, 2), (tube(7, 6, GREEN).outlined(), 12, 1),
                   (tube(4, 6, BRASS).outlined(), 26, 1))


def make(out):
    out.frame("tankWheel.png", wheel())
    out.frame("tankCannon.png", cannon())
    vehicle(out, "Tank", {"hp": 400, "damage": 100}, body())
