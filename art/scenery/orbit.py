"""The backgrounds of the Professor's deck: stars over the curve of the world, and his mooring masts."""

from scenery.backdrop import HEIGHT, WIDTH, Backdrop


def sky():
    art = Backdrop(21)
    art.sky((20, "#090a22"), (100, "#1c1c52"), (150, "#4a3a84"))
    art.glow("#7a4c9c", 250, 60, 90, 0.5)
    for _ in range(170):
        art.box(art.random.randrange(WIDTH), art.random.randrange(150), 1, 1,
                art.random.choice(("#4c5894", "#8c98d0", "#e6ecff")))
    art.glow("#ffd9a0", 70, 134, 60, 0.9)
    art.oval(70, 136, 9, "#fff4d8")
    for radius, color in ((162, "#9ad0f0"), (160, "#4c84c4"), (155, "#30589c")):
        art.oval(WIDTH / 2, 168, radius, color, squash=0.24)
    art.box(0, 168, WIDTH, HEIGHT, "#30589c")
    for x in art.spread(9):
        art.cloud(x, art.random.randint(152, 185), art.random.randint(18, 36), "#8cacdc", "#5c80bc")
    return art.image


def masts():
    art = Backdrop(22)
    iron, brass = "#16142e", "#6c5040"
    for x, top in ((44, 96), (214, 118)):
        for side in (0, 9):
            art.box(x + side, top, 2, HEIGHT, iron)
        for y in range(top, HEIGHT, 10):
            art.line([(x, y), (x + 10, y + 10)], iron)
        art.oval(x + 5, top - 5, 8, brass, squash=0.7)
        art.box(x + 5, top - 26, 1, 17, iron)
        art.oval(x + 5, top - 27, 1, "#f06050")
    return art.image


def make(out):
    out.picture("bkgs/blurredbkg5Back.png", sky())
    out.picture("bkgs/blurredbkg5Front.png", masts())
