"""Wildlife: bee, bat, spider, piranha and the harmless robin."""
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
    x...v.
    vx.xv.
    vvvvvV
    vylvyl
    VvvvvV
    VVwkw.
    .VvvV.
    .VVVV.
    .t..t.
""")
BAT_WINGS = strip("""
    ...xx...  ........  ........  ........
    .xxVVx..  ........  ........  ........
    xVVvVVx.  ..xxxx..  ........  ........
    VVvVVvVx  xxVVvVxx  ........  ......xx
    V.V.VvVV  VVVvVVvV  ....xxxx  ...xxxVV
    .....V.V  V.V..V.V  ..xxVvVV  xxxVVvVV
    ........  ........  .xVVvVV.  VVVvVV.V
    ........  ........  .VVvV.V.  V..V....
    ........  ........  .V.V....  ........
""")
BAT_ASLEEP, BAT_PEEKING = strip("""
    ..t..t..  ..t..t..
    ..VvvV..  ..VvvV..
    .xVvvVV.  .xVvvVV.
    xvxVVvVV  xvxVVvVV
    xvVxvVVV  xvVxvVVV
    vVVvVVVV  vVVvVVVV
    .VvwvwV.  .VvwvwV.
    .vkkvkk.  .vylvkk.
    .vvvvvV.  .vvvvvV.
    .vx..vV.  .vx..vV.
    .x....v.  .x....v.
""")

SPIDER = grid("""
    ..23321......
    .2343221.....
    233rr2211.32.
    2322rR1112rlr
    22rr2R1112211
    .2211111.1w.w
    ..1111.......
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
    """Its feet stand 4 pixels under the centre of its body."""
    def legs(roots, phase, colour):
        picture = blank(22, 12)
        for index, (root, reach) in enumerate(roots):
            swing, lift = ((-1, 0), (0, 1), (1, 0), (0, 0))[(step + phase + 2 * index) % 4]
            knee = (root + reach * 2 // 3, 5 - lift)
            picture = picture.add(line(22, 12, [(root, 7), knee, (root + reach + swing, 11 - lift)], colour))
        return picture

    body = compose(22, 12, legs(((11, -6), (12, 5)), 1, "2"), (SPIDER, 4, 2 + step % 2),
                   legs(((8, -7), (10, -2), (13, 1), (15, 5)), 0, "3"))
    return body.outlined().cropped(0, 0, 24, 18)


def make_bird(out):
    def song(*sweeps):
        return mix(*((0.11 * index, tone("sine", sweep, 0.08).fade(0.01, 0.03)) for index, sweep in enumerate(sweeps)))

    songs = {"tweet1": song((2900, 4200), (3100, 4400), (4300, 3000)), "tweet2": song((4400, 3300, 4100), (3600, 2700))}
    idle = [pose.outlined() for pose in (PERCHED, PERCHED, PERCHED, PECKING, PERCHED, PECKING, PERCHED, PERCHED)]
    fly = [pose.outlined() for pose in (WINGS_UP, WINGS_DOWN)]
    out.profile("Bird", {"radius": 1.2}, sprite="birdIdle0.png",
                animations=[out.animation("birdIdle", 0.2, idle), out.animation("birdFly", 0.08, fly)],
                sounds={key: out.sound(f"sounds/enemies/{key}.wav", tune, loudness=-16) for key, tune in songs.items()})


def make(out):
    buzz = [compose(14, 12, (BEE, 0, 3), (wings, 3, 0)).outlined() for wings in (*BEE_WINGS, BEE_WINGS[1])]
    out.profile("Bee", foe(10, speed=4.0, damage=1), sprite="beeFlying0.png",
                animations=[out.animation("beeFlying", 0.04, buzz)])

    roost = [pose.outlined().cropped(0, 0, 10, 18) for pose in (BAT_ASLEEP, BAT_ASLEEP, BAT_PEEKING)]
    out.profile("Bat", foe(10, radius=0.3, speed=3.5, damage=1, blood=True), sprite="batIdle0.png",
                animations=[out.animation("batIdle", 0.6, roost),
                            out.animation("batFly", 0.07, [bat(wing) for wing in BAT_WINGS])])

    out.profile("Spider", foe(20, speed=1.5, damage=1, blood=True, angle=0.0, loopType="LoopTypePingPong"),
                sprite="spiderWalk0.png",
                animations=[out.animation("spiderWalk", 0.08, [spider(step) for step in range(4)])])

    # Alone among the enemies, the fish is drawn facing left.
    out.profile("Fish", foe(10, speed=0.7, blood=True), sprite="swimming0.png",
                animations=[out.animation("swimming", 0.16, [pose.outlined() for pose in (PIRANHA, CHOMP)])])

    make_bird(out)
