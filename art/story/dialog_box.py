"""The borders, page indicators and sounds of dialog boxes."""
from kit import *

ATLAS = "DialogBox/presets.plist"
ZOOM = 3
PAPER = (26, 22, 46)

ARROW = grid("lyyyO .lyO. ..O..")
HAND = grid("""
    .qqqqQ.
    .wwww5.
    wwwwww5
    wwwwww5
    .5w545.
    ..w5...
    ..w5...
""")


def border(rings):
    """A nine-slice frame; `rings` are ramps from the outside in."""
    size = 18
    frame = blank(size, size)
    for inset, ramp in enumerate(rings):
        frame = frame.add(box(size - 2 * inset, size - 2 * inset, ramp, max(3 - inset, 0)), inset, inset)
    inset = len(rings)
    inside = box(size - 2 * inset, size - 2 * inset, "k", 1)
    return frame.erased(inside, inset, inset).add(inside.silhouette(PAPER), inset, inset)


def with_corner_studs(frame):
    stud = ball(4, 4, TEAL).outlined()
    far = frame.width - stud.width
    return compose(frame.width, frame.height, frame, *((stud, x, y) for x in (0, far) for y in (0, far)))


def make(out):
    frames = {
        "plain_border.png": border(["k", BRASS, "N"]),
        "fancy_border.png": with_corner_studs(border(["k", BRASS, "R", "O", "k"])),
        "arrow_cursor.png": ARROW.outlined(),
        "arrow_cursor_black.png": ARROW.silhouette("k").padded(),
        "hand_indicator.png": HAND.outlined(),
    }
    for name, picture in frames.items():
        out.frame(name, picture.zoomed(ZOOM), ATLAS)

    out.sound("DialogBox/text_page.wav", noise(0.09).bandpass((1500, 4200)).shaped(0, 1, 0.2, 0), -2)
    out.sound("DialogBox/preselected.wav", tone("triangle", "A5", 0.06).decay(), 2)
    out.sound("DialogBox/selected.wav", melody("A5 E6 -", 0.05), -1)
