"""Close-ups and props that several cinematics share."""
import numpy as np

from kit import *

NINJA_HEAD = grid("""
    ....bbbbBB....
    ..bbccbbBBBB..
    .bbccbbBBBBBU.
    .bbbbbBBBBBBU.
    RrrprrylrrrrRR
    RrrrrryyrrrRRR
    bBssssssssstBU
    bBswkssssswkBU
    BBswksssstwkUU
    BBBttBBBBttBUU
    .BBBBBBBBBBUU.
    ..UUBBBBBUUU..
""")
NINJA_STANDING, NINJA_SPREAD, NINJA_FLAILING = strip("""
    ......RrrrrrrR......  ss....RrrrrrrR....ss  ......RrrrrrrR......
    .....bbRrrrrRBB.....  sbb..bbRrrrrRBB..BBt  .....bbRrrrrRBB.....
    ....bbBBbBBBBBUU....  .bbbbbBBbBBBBBBBBBU.  ..bbbbBBbBBBBBBBBU..
    ...bbUBBBbBBBBUBU...  ...bBUBBBbBBBBUBU...  sbbBBUBBBbBBBBUUBBUs
    ...bB.BBBBbBBU.BU...  ......BBBBbBBU......  ss....BBBBbBBU....tt
    ...ss.OyyylyyO.st...  ......OyyylyyO......  ......OyyylyyO......
    ......bBBUUBBU......  .....bbBBUUBBBU.....  ....bbbBBUUBBU......
    ......bBU..BBU......  ....bbBU....BBBU....  ...554BU...BBU......
    ......544..443......  ...554........443...  ...44......443......
    .....4433..4433.....  ..443..........433..  ...........4433.....
""")
SCARVES = (grid("......rr ..rrrrrR rrRRRR.. R......."), grid("rr....rr RRrrrrrR ..RRRR.. ........"))

PROFESSOR_HEAD = grid("""
    w...w......w...w
    .ww5w.ssss.w5ww.
    ww5wwsswssst5www
    .w55sssssssst55.
    ww5yyyyssyyyyt5w
    .5NyiicyNyiicyN.
    ...yickyNyickyt.
    ...syyyssnyyyt..
    ...swwwwnnwww5..
    ...wwmwkwkwm55..
    ....tsmmmmmst...
    .....ttssstt....
""")
PROFESSOR_COATS = strip("""
    ......ww5vv5w4......  vx....ww5vv5w4....xv
    ....wwww5vv5ww44....  vv..wwww5vv5ww44..vV
    ...ww4www55www454...  .wwww4www55www45554.
    ...w54wwww3ww5454...  ..w5..wwww3ww5..44..
    ...w5xvwxv3ww554....  ......wwww5ww5......
    ....5vvwvV5ww4......  ......wwww3ww4......
    .....wwwww3ww54.....  .....wwwww5ww54.....
    .....wwww54ww54.....  .....wwww54ww54.....
    .....5554115544.....  .....5554115544.....
    ......11....11......  ......11....11......
    .....NND....NND.....  .....NND....NND.....
""")
BOLT = grid("...lw ..lw. .lw.. lwwwl ..wl. .wl.. wl... l....")


def ninja(body=NINJA_STANDING, scarf=0):
    return compose(24, 22, (SCARVES[scarf], 0, 11), (body, 2, 12), (NINJA_HEAD, 5, 0)).outlined()


def professor(gloating):
    return compose(20, 24, (PROFESSOR_COATS[gloating], 0, 13), (PROFESSOR_HEAD, 2, 2 - gloating)).outlined()


def cloud(width, height, ramp, seed=0):
    random = np.random.RandomState(seed)
    puffs = []
    for step in range(7):
        size = round(height * (1 - abs(step - 3) * 0.16) * random.uniform(0.8, 1))
        puffs.append((ball(size + 2, size, ramp), step * (width - size - 2) // 6, height - size - random.randint(2)))
    return compose(width, height, *sorted(puffs, key=lambda puff: -puff[0].height))


def gear(size, ramp=BRASS, turn=0.0):
    """`turn` counts teeth."""
    teeth = max(6, size // 2 - size // 2 % 2)

    def shape(x, y):
        radius = np.hypot(x, y)
        rim = 1 - 4 / size * (np.sin(np.arctan2(y, x) * teeth + turn * 2 * np.pi) > 0)
        return 1, 1, 1, (radius < rim) & (radius > 0.25)

    return shaded(computed(size, size, shape), ramp).outlined()


def console(width, height, phase):
    """A cabinet with a trace on its screen and a row of lamps."""
    trace = [(x, 4 + 3 * np.sin(x * 0.7 + phase * 2)) for x in range(width - 6)]
    screen = blank(width - 6, 9, "F").add(line(width - 6, 9, trace, "e")).outlined()
    cabinet = box(width, height, STONE, 1).add(screen, 2, 2)
    for index, x in enumerate(range(3, width - 3, 4)):
        cabinet = cabinet.add(blank(2, 2, "reyc1"[(index * 2 + phase) % 5]), x, 15)
    for y in range(20, height - 2, 2):
        cabinet = cabinet.add(blank(width - 8, 1, "2"), 4, y)
    return cabinet.outlined()


def workshop(width, height, floor, wall="k1U"):
    """A riveted wall with pipes and a floor whose top is at the row `floor`."""
    room = gradient(width, height, wall)
    for x in range(5, width, 29):
        room = room.add(blank(1, floor, "k"), x, 0).dots("2", *((x + 2, y) for y in range(3, floor, 7)))
    room = room.add(tube(width, 4, "DNOy"), 0, 3)
    for x in range(14, width, 38):
        room = room.add(box(3, 6, BRASS), x, 2)
    return room.add(box(16, height - floor, "1123").tiled(width, height - floor), 0, floor)


def vignetted(picture, margin=28):
    """Dissolves the left and right ends into the black of the screen."""
    columns = np.arange(picture.width)
    level = np.minimum(columns, columns[::-1]) / margin
    return picture.where(ramped(np.tile(level, (picture.height, 1)), ".w", 1.0).mask)


def stars(width, height, count, seed):
    random = np.random.RandomState(seed)
    sky = blank(width, height)
    for colour in "233445wic":
        sky = sky.dots(colour, *zip(random.randint(width, size=count // 9), random.randint(height, size=count // 9)))
    return sky


def thunder(seconds, seed=0):
    return noise(seconds, (3000, 300), seed).lowpass((1400, 140)).decay(1.5, 0.01)
