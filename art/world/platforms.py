"""What the player stands on, bounces off and climbs."""
import numpy as np

from kit import *
from world.hazards import warning_stripes

GIRDER = grid("""
    kkkkkkkkkkkkkkkk
    5555555555555554
    4y44444444444y32
    3333333333333322
    k1oO11oO11oO11ok
    kO11oO11oO11oO1k
    2333333333333322
    kkkkkkkkkkkkkkkk
""")

CRUMBLING_SLAB = grid("""
    .kkkkkkkkkkkkkk.
    kssstDsssssDsstk
    kttttnDtttDtttnk
    ktnttDtttnnDttnk
    knnnDnnnnnDnnNNk
    .kNNkNnnNNkNNNk.
    ..kk.kNNkk.kkk..
    ......kk........
""")

# Centred on the plank's body: the rail stands above it.
BRIDGE_PLANK = grid("""
    .......kk.......
    ......ktnk......
    tt....ktnk....tt
    NNttttsssnttttNN
    ..NNNNktNkNNNN..
    ......ktNk......
    ......ktNk......
    ......ktNk......
    kkkkkkkkkkkkkkkk
    sttkssttkssttkst
    tnNktnnNktnnNktn
    nNNknNNNknNNNknN
    kkkkkkkkkkkkkkkk
    nnnnnny4nnnnnnnn
    NNNNNN32NNNNNNNN
    kkkkkkkkkkkkkkkk
    knNk..knNk..knNk
    .knNk.knNk.knNk.
    ..knNkknNkknNk..
    ...knNknNknNk...
    kkkkkkkkkkkkkkkk
    nnnnnnn4nnnnnnnn
    NNNNNNN2NNNNNNNN
    kkkkkkkkkkkkkkkk
""").cropped(0, 0, 16, 32)

LADDER_RUNG = grid("""
    .ktNkkkkkkkktNk.
    .kyNttttttttyNk.
    .ktNnNNNNNNntNk.
    .ktNkkkkkkkktNk.
    .ktNk......ktNk.
    .knNk......ktNk.
    .ktNk......knNk.
    .ktNk......ktNk.
""")

CHAIN_LINK = grid(".kk. klyk kyOk kONk .kk.")

CANARY = grid("""
    ...lyy.
    ...ykyo
    y.lyyy.
    .yyOyy.
    ..yyO..
    ...o...
""")

ROTORS = strip("""
    5554443..yO..2233344  ...345554yO443332...
    .44332223ON32222233.  .....3443ON3322.....
""")


# A slab of a lift: a riveted deck on an open truss, so that it reads as something to ride, not to break. Slabs
# side by side join into one deck.
LIFT_SLAB = grid("""
    kkkkkkkkkkkkkkkk
    k55555555555555k
    k4y4444444444y4k
    k22222222222222k
    kkkkkkkkkkkkkkkk
    43k..........k34
    k43k........k34k
    .k43k......k34k.
    ..k43k....k34k..
    ...k43k..k34k...
    ....k43kk34k....
    .....k4334k.....
    ......k33k......
    kkkkkkkkkkkkkkkk
    k33333333333332k
    kkkkkkkkkkkkkkkk
""")



def platform_block():
    return LIFT_SLAB.add(warning_stripes(14, 1), 1, 3)


def belt(shift, phase):
    """Three metres of conveyor belt with its tread moved on by `shift` pixels."""
    tread = grid("oyy12221").tiled(48, 2).shifted(shift, 0, wrap=True)
    band = box(46, 10, "2", 5).painted(tread).painted(tread.mirrored(), 0, 8).add(box(42, 6, "k", 3), 2, 2)
    spoke = [((1, 1), (4, 4)), ((4, 1), (1, 4)), ((4, 3), (1, 2))][phase]
    wheel = ball(6, 6, STEEL).add(grid("11 11"), 2, 2).dots("2", *spoke)
    return compose(46, 10, band, *((wheel, x, 2) for x in (2, 11, 20, 29, 38))).outlined()


def trampoline(height):
    """With springs `height` pixels long."""
    spring = grid("543. .122").tiled(4, height)
    pad = box(14, 3, RED, 1).painted(grid("ww 55 44"), 3, 0).painted(grid("ww 55 44"), 9, 0)
    return compose(14, 15, (spring, 1, 13 - height), (spring, 9, 13 - height), (pad, 0, 10 - height),
                   (box(14, 2, "1234"), 0, 13)).outlined().cropped(0, 0, 16, 16)


SPRING_COIL = grid("""
    .34555543.
    2........2
    .34555543.
    2........2
    .34555543.
    2........2
""")


def rebound_block():
    """A red cushion on a coiled spring: it gives under a foot and throws it back."""
    cushion = box(14, 4, RED, 2).painted(grid("pp..pp").tiled(10, 1), 2, 0)
    base = box(14, 3, "1234", 1).dots("4", (2, 1), (11, 1))
    return compose(14, 14, (SPRING_COIL, 2, 4), (cushion, 0, 1), (base, 0, 11)).outlined()


def cage():
    dome = box(14, 20, "w", 7).cropped(0, 0, 14, 13)
    bars = grid("y..O..yO..O..N").tiled(14, 13).where(dome.mask).add(dome.erased(dome.shifted(0, 1)).silhouette("y"))
    inside = dome.silhouette("1").faded(0.6).add(CANARY, 3, 6)
    return compose(14, 16, (inside, 0, 2), (bars.erased(CANARY, 3, 6), 0, 2), (grid("ly yO"), 6, 0),
                   (box(14, 2, BRASS), 0, 14)).outlined()


def fan(phase):
    housing = box(30, 4, "1234").add(warning_stripes(26, 2), 2, 1)
    guard = compose(30, 5, blank(30, 5, "1"), (ROTORS[phase], 5, 2), box(2, 5, STEEL), (box(2, 5, STEEL), 28, 0),
                    grid("43.").tiled(30, 1))
    machine = compose(30, 9, guard, (housing, 0, 5)).outlined()
    random = np.random.RandomState(phase)
    gusts = [(blank(1, random.randint(4, 9), "i").faded(0.45), x + 2 * phase, random.randint(0, 20))
             for x in range(3, 28, 4)]
    return compose(32, 40, *gusts, (machine, 0, 30))


def make(out):
    moving = {"type": "MovablePlatform", "speed": 2.0, "loopType": "LoopTypePingPong", "castShadows": True}
    out.profile("MovablePlatform", moving, sprite=out.frame("platform.png", platform_block()))
    out.profile("OneSidedPlatform", {**moving, "oneSided": True}, sprite=out.frame("platformGirder.png", GIRDER))
    out.profile("CrumblingPlatform", {**moving, "oneSided": True, "destructOnContact": True},
                sprite=out.frame("platformCrumbling.png", CRUMBLING_SLAB))

    belts = [belt(shift, phase) for phase, shift in enumerate((0, 3, 5))]
    for piece, name in enumerate(("Left", "Center", "Right")):
        out.frames(f"conveyorBelt{name}{{}}.png", [picture.cropped(TILE * piece, 0, TILE, 12) for picture in belts])
    out.profile("ConveyorBelt", {"speed": 2.5})

    bounce = out.animation("trampoline", 0.05, [trampoline(height) for height in (1, 9, 7, 2, 6, 3, 4)])
    out.profile("Trampoline", {}, sprite="trampoline6.png", animations=[bounce])
    out.profile("ReboundBlock", {"castShadows": True}, sprite=out.frame("reboundBlock.png", rebound_block()))
    out.profile("Bridge", {}, sprite=out.frame("bridgePlank.png", BRIDGE_PLANK))

    out.frame("chain.png", CHAIN_LINK.zoomed(PIXEL))
    out.profile("Rope", {})
    out.profile("Cage", {"radius": 0.5}, sprite=out.frame("cage.png", cage()))
    out.profile("Stairs", {})
    out.profile("Ladder", {"type": "Stairs"}, sprite=out.frame("ladder.png", LADDER_RUNG.tiled(TILE, TILE)))
    out.frames("fan{}.png", [fan(0), fan(1)])
    out.profile("Fan", {})
