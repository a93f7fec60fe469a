"""The sliding wall door and the doorways that the player walks into."""
from kit import *

HAZARD = grid("yykk ykky kkyy kyyk").recoloured("k", "1")
RIVET = grid("5. .1")


def shutter(height):
    """The upper half of the sliding door, drawn out of its housing to this height."""
    plate = box(12, 24, STONE).add(box(8, 13, "3221"), 2, 5).add(tube(2, 13, BRASS, vertical=True), 5, 5)
    plate = plate.add(HAZARD.tiled(12, 4), 0, 19).add(blank(12, 1, "k"), 0, 23).add(RIVET, 1, 16).add(RIVET, 9, 16)
    return compose(16, 24, (plate.outlined(), 1, height - 25))


def wall_door(height, lamp):
    housing = box(14, 3, BRASS).add(blank(4, 1, lamp), 5, 1).outlined().cropped(0, 1, 16, 4)
    upper = shutter(height).add(housing)
    return compose(16, 48, upper, (upper.flipped(), 0, 24))


def arch(width, height, ramp):
    return box(width, height + width, ramp, width // 2).cropped(0, 0, width, height)


def doorway(inside, stone=STONE):
    """32 x 32, standing on its lower edge."""
    frame = arch(26, 30, stone)
    for x, y, width in ((0, 14, 4), (22, 14, 4), (0, 19, 4), (22, 19, 4), (0, 24, 4), (22, 24, 4), (2, 8, 4), (20, 8, 4)):
        frame = frame.painted(blank(width, 1, stone[0]), x, y)
    frame = frame.add(arch(20, 27, "k"), 3, 3).add(inside, 4, 4).add(polygon(6, 5, [(0, 0), (5, 0), (4, 4), (1, 4)], BRASS), 10, 0)
    return compose(32, 32, (frame.outlined(), 2, 1))


def planks():
    leaf = arch(18, 26, WOOD)
    for x in (4, 9, 13):
        leaf = leaf.painted(blank(1, 26, "N"), x, 0)
    for y in (8, 20):
        leaf = leaf.painted(box(18, 2, "122").dots("4", (2, 0), (7, 0), (11, 0), (15, 0)), 0, y)
    return leaf


def way_out():
    light = arch(18, 26, "w").painted(gradient(18, 26, "Ooyyllw"))
    return light.painted(polygon(6, 26, [(0, 0), (4, 6), (4, 23), (0, 25)], WOOD).outlined(), -1, -1)


RING = grid(".y. y.O .O.")
KEYHOLE = grid("lyyyO ykkkO ykkkO yykyO yykyO OOOOO").outlined()


def make(out):
    strokes = ((24, "r"), (17, "y"), (10, "y"), (4, "e"))
    out.frames("wallDoor{}.png", [wall_door(*stroke) for stroke in strokes])
    slide = noise(0.8, 2500).lowpass(900).shaped(0, 1, 1, 0.7) + tone("saw", (70, 110, 95), 0.8).lowpass(500).fade(0.1, 0.1)
    clunk = (tone("sine", (140, 45), 0.2) + noise(0.2).lowpass(1400)).decay(3)
    stroke = out.sound("sounds/door.wav", mix(clunk * 0.7, (0.03, slide * 0.45), (0.78, clunk)), 2)
    out.profile("InternalDoor", {"width": 1, "height": 3, "activated": False, "castShadows": True, "hp": 1},
                sounds={"preload": stroke})

    attributes = {"type": "TeleporterDoor", "radius": 0.8, "serializable": True, "hp": 1}
    for profile, frame, inside in (("TeleporterDoor", "doorway.png", planks().add(RING, 13, 14)),
                                   ("LockedDoor", "doorwayLocked.png", planks().add(KEYHOLE, 6, 11)),
                                   ("ExitDoor", "doorwayExit.png", way_out())):
        out.profile(profile, attributes, sprite=out.frame(frame, doorway(inside)))
    out.profile("HiddenDoor", attributes)

    # The two-leaf door is shown at a fifth of its stored size.
    leaf = compose(12, 16, (box(4, 12, STEEL).add(blank(1, 4, "c"), 2, 2).add(blank(1, 12, "1"), 3, 0), 2, 4))
    frame = box(12, 14, BRASS, 2).erased(blank(8, 12, "k"), 2, 2).cropped(0, -2, 12, 16)
    for name, picture in (("doorLeft.png", leaf), ("doorRight.png", leaf.mirrored()), ("doorFrame.png", frame)):
        out.frame(name, picture.zoomed(10))

    out.text("Door locked", "Door locked", "Porte verrouillée", "Porta chiusa a chiave", "Tür verschlossen",
             "Puerta cerrada con llave", "Дверь заперта", "문이 잠겨 있습니다", "鍵がかかっている", "門鎖住了", "门锁住了")
