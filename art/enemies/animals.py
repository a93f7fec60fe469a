"""Wildlife: bee, bat, spider, piranha and the harmless robin. The bat is brown, to stand out from a violet cave."""
from enemies.common import foe
from kit import *

BEE = grid("""
    ...........2.2
    ...lyDly...2.2
    ..DlyDlyD.yly.
    .yDyyDyyDylkkw
    5yDyyDyyDyyrkk
    .ODOODOOD.OyO.
    ...OODOO......
    ....2..2......
""")
BEE_WINGS = strip("""
    .iw..w.  .......  .......
    .iww.wi  .......  .......
    ..iwiw.  iww....  .......
    ...ii..  .iiwwi.  iiwwwi.
""")

BAT = grid("""
    t...n.
    nt.tn.
    nnnnnN
    nylnyl
    NnnnnN
    NNwkw.
    .NnnN.
    .NNNN.
    .t..t.
""")
BAT_WINGS = strip("""
    ...tt...  ........  ........  ........
    .ttNNt..  ........  ........  ........
    tNNnNNt.  ..tttt..  ........  ........
    NNnNNnNt  ttNNnNtt  ........  ......tt
    N.N.NnNN  NNNnNNnN  ....tttt  ...tttNN
    .....N.N  N.N..N.N  ..ttNnNN  tttNNnNN
    ........  ........  .tNNnNN.  NNNnNN.N
    ........  ........  .NNnN.N.  N..N....
    ........  ........  .N.N....  ........
""")
BAT_ASLEEP, BAT_PEEKING = strip("""
    ..t..t..  ..t..t..
    ..NnnN..  ..NnnN..
    .tNnnNN.  .tNnnNN.
    tntNNnNN  tntNNnNN
    tnNtnNNN  tnNtnNNN
    nNNnNNNN  nNNnNNNN
    .NnwnwN.  .NnwnwN.
    .nkknkk.  .nylnkk.
    .nnnnnN.  .nnnnnN.
    .nt..nN.  .nt..nN.
    .t....n.  .t....n.
""")

SPIDER = grid("""
    ..233221..
    .234rR221.
    23322r1221
    232rRRr111
    .21333311.
    .1rl22lr1.
    ..122221..
    ...w..w...
""")

PIRANHA, CHOMP = strip("""
    ......QQ......  .......QQ.....
    ...qqqQQQ.....  ..qqqqQQQ....Q
    .qiqqqqqQQ..Qq  qqiylqqqQQ..Qq
    qqylqqqqqQQQq.  .qqkyqqqqQQQq.
    wkwkqqQqqQQQQ.  .wkwmqQqqQQQQ.
    kwkwrrQQrRR.Qq  ...mmrQQrRR.Q.
    prrrrrrrRR...Q  w.wmrrrrRR..Q.
    .RrrrRRRR.....  prrrrRRRR.....
    .....RR.......  .RRR..RR......
""")

PERCHED, PECKING, WINGS_UP, WINGS_DOWN = strip("""
    .....nnn..  ..........  ..tt......  ..........
    ....ntnkn.  N.........  ..ntt.nn..  ......nn..
    N...nnooyy  NN.nnn....  ...ntnnkn.  .....nnkn.
    NNntnnoo..  .NntnnNnn.  NNnnnnooyy  NNnnnnooyy
    .NNNNooo..  ..NNNoonkn  .NN55ooo..  .NNtnnoo..
    ...555o...  ...555oooy  ....55....  ..tnN5....
    ....y.y...  ....y.y..y  ..........  ..nN......
""")


def bat(wing):
    return compose(20, 11, (wing, 0, 0), (wing.mirrored(), 12, 0), (BAT, 7, 1)).outlined()


def spider(step):
    """Seen from the front, so that it scuttles equally well either way. Its feet are 4 pixels under its centre."""
    def legs(phase):
        picture = blank(11, 13)
        for index, (knee, foot, colour) in enumerate((((3, 1), 0, "2"), ((3, 4), 2, "3"), ((5, 7), 5, "4"))):
            swing, lift = ((0, 0), (1, 2), (1, 0), (0, 0))[(step + phase + 2 * index) % 4]
            points = [(8, 7 + index // 2), (knee[0], knee[1] + 2 - lift // 2), (foot + swing, 11 - lift)]
            picture = picture.add(line(11, 13, points, colour))
        return picture

    body = compose(22, 13, legs(0), (legs(2).mirrored(), 11, 0)).outlined()
    return body.add(SPIDER.outlined(), 6, 2 + step % 2).cropped(0, 0, 24, 18)


def make_bird(out):
    def song(*sweeps):
        return mix(*((0.11 * index, tone("sine", sweep, 0.08).fade(0.01, 0.03)) for index, sweep in enumerate(sweeps)))

    songs = {"tweet1": song((2900, 4200), (3100, 4400), (4300, 3000)), "tweet2": song((4400, 3300, 4100), (3600, 2700))}
    idle = [pose.outlined() for pose in (PERCHED, PERCHED, PERCHED, PECKING, PERCHED, PECKING, PERCHED, PERCHED)]
    fly = [pose.outlined() for pose in (WINGS_UP, WINGS_DOWN)]
    out.profile("Bird", {"radius": 1.2}, sprite="birdIdle0.png",
                animations=[out.animation("birdIdle", 0.2, idle), out.animation("birdFly", 0.08, fly)],
                sounds={key: out.sound(f"sounds/enemies/{key}.wav", tune, loudness=-4) for key, tune in songs.items()})


def make(out):
    buzz = [compose(14, 12, (BEE, 0, 3), (wings, 3, 0)).outlined() for wings in (*BEE_WINGS, BEE_WINGS[1])]
    out.profile("Bee", foe(10, speed=4.0, damage=10), sprite="beeFlying0.png",
                animations=[out.animation("beeFlying", 0.04, buzz)])

    roost = [pose.outlined().cropped(0, 0, 10, 18) for pose in (BAT_ASLEEP, BAT_ASLEEP, BAT_PEEKING)]
    out.profile("Bat", foe(10, radius=0.3, speed=3.5, damage=10, blood=True), sprite="batIdle0.png",
                animations=[out.animation("batIdle", 0.6, roost),
                            out.animation("batFly", 0.07, [bat(wing) for wing in BAT_WINGS])])

    out.profile("Spider", foe(20, speed=1.5, damage=15, blood=True, angle=0.0, loopType="LoopTypePingPong"),
                sprite="spiderWalk0.png",
                animations=[out.animation("spiderWalk", 0.08, [spider(step) for step in range(4)])])

    # Alone among the enemies, the fish is drawn facing left.
    out.profile("Fish", foe(10, speed=0.7, blood=True), sprite="swimming0.png",
                animations=[out.animation("swimming", 0.16, [pose.outlined() for pose in (PIRANHA, CHOMP)])])

    make_bird(out)
