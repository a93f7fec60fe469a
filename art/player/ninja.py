"""The ninja. His body's centre is the middle of the 16 x 16 frame, and the floor lies below row 13."""
from kit import *

HEAD, BLINK, WINCE, BACK_OF_HEAD = strip("""
    ..bbbB..  ..bbbB..  ..bbbB..  ..bbbB..
    .bcbBBB.  .bcbBBB.  .bcbBBB.  .bcbBBB.
    RrrrrylR  RrrrrylR  RrrrrylR  rrrprrRR
    bBskssks  bBssssss  bBtkttkt  bBBrRBBU
    BBtkssks  BBtNssNs  BBkksskk  BBRBBRBU
    UBBBBBBB  UBBBBBBB  UBBBBBBB  UBBBBBUU
    .UUBBBU.  .UUBBBU.  .UUBBBU.  .UUUUUU.
""")

STAND, BREATHE, CROUCH = strip("""
    ....Rrrr....  ............  ............
    ...bBBbBB...  ....Rrrr....  ............
    ..sBUBBBUs..  ..bbBBbBBB..  ....Rrrr....
    ....OyyO....  ..s.OyyO.s..  .sbbBBBBBBs.
    ....BUUB....  ...bBUUBB...  ...bByyBB...
    ...44..44...  ...44..44...  ..44....44..
""")

RUN = strip("""
    .....Rrrr...  .....Rrrr...  .....Rrrr...  .....Rrrr...  .....Rrrr...  .....Rrrr...
    ..bbBBbBUt..  ...bBBbBU...  ....BbbB....  ..UUBBbbbs..  ...UBBbbB...  ....BBbB....
    .s..UBBB....  ...sUBBBt...  ....UBsB....  .t..UBBB....  ...tUBBBs...  ....UsBB....
    ....OyyBb...  ....OyyO....  ....OyyUU...  ....OyyUU...  ....OyyO....  ....OyyBb...
    .3UUU...Bb..  ..3UUBb.....  ...bB..3....  .4bBB...UU..  ..4bBUU.....  ...UU..4....
    .........44.  .....44.....  ..44........  .........33.  .....33.....  ..33........
""")
RUN_BOB = (0, 0, -1, 0, 0, -1)

LEAP, RISE, DROP, FLAIL = strip("""
    ....Rrrr....  ....Rrrr.bs.  sb..Rrrr..Bs  ....Rrrr....
    ...bBBbBBs..  ..bbBBbBB...  .bbBBBbBBB..  sbbbBBbBBBBs
    ..b.UBBB....  .s..UBBB....  ....UBBB....  ....UBBB....
    ..s.OyyO....  ....OyyBbb..  ....OyyBb...  ....OyyBb...
    ....UB......  ...UU...44..  ...UU...B...  ..3UU...B...
    ...34.......  ..33........  ...3....44..  ........44..
""")

CLING = strip("""
    ....sRrr....  ....sRrr....
    ....bbBBb...  ....bbBBb...
    .....BBBUs..  .....BBBUbs.
    ....bByyO...  ....bByyO...
    ....4.UU....  ....4.UU....
    ....33U.....  ....33U.....
""")

PUSH = strip("""
    ...Rrrbs....  ...Rrrbs....  ...Rrrbs....  ...Rrrbs....
    ..BBbbUt....  ..BBbbUt....  ..BBbbUt....  ..BBbbUt....
    .OyyB.......  .OyyB.......  .OyyB.......  .OyyB.......
    .UU.Bb......  .UUBb.......  .bB.UU......  .bBUU.......
    33...44.....  .3.44.......  44...33.....  .4.33.......
""")

SWIM = strip("""
    4b.....r......  .......r......  3U.....r......  .......r......
    ..BByBbr......  4bBByBbr......  ..UByBbr......  3UUByBbr......
    .UUUOBBRbbbs..  3UUUOBBRb.....  .bBBOBbR......  4bBBOBBRbs....
    3.............  ........bs....  4...sb........  ..............
""")

LADDER_HOLD, LADDER_REACH = strip("""
    .sb.rrrR.Bs.  .b..rrrR....
    ..bbBBBBBU..  ..bbBBBBBBs.
    ....BBBU....  ....BBBU....
    ....yyOO....  ....yyOBB...
    ...bB..BU...  ....bB.33...
    ...44..33...  ....44......
""")

TUCK = grid("""
    ...bbbB...
    ..bcbBrr..
    .bbBBrrsB.
    bBBBRrsksB
    BBBrRBtskB
    ByBrRBBBBU
    UOyBbbsUU.
    .UOUUBbU..
    ..UUBB44..
    ...U33....
""")

PORTRAIT = grid("""
    .......bbbbbBB......
    .....bbcccbbbBBB....
    ....bbccbbbbBBBBB...
    ...bbbcbbbbBBBBBBU..
    rr.RrrprrrrylyrrrRR.
    rRrRrrrrrrryyOrrRRR.
    .rRbBBBUUUUUUUUUUUU.
    rR.bBBtkkkssssskkkU.
    R..bBBsswkkssswkksU.
    ...bBBsswkksstwkksU.
    ...BBBBtssstBBtsstU.
    ...BBBBBBBBbbBBBBUU.
    ....BBBBBBBBBBBBUU..
    .....UUBBBBBBBUUU...
    ....RrrUUUUUUUrrR...
    ..bbRrprrrrrrrrRRBB.
    .bcbbRRrrrrrrRRBBBBU
    bbbBBrRRRRRRRBBBBBUU
    bbBUrrRBBbBBBBBBUBUU
    bBBUrRBBBBbBBBBBUBUU
""")

CARRYING_ARMS = grid("bbbs .UUt")


def pose(body, head=HEAD, lean=0, duck=0, lift=0, arms=None):
    """A frame: the body stands on the floor; the head leans forward and ducks; `lift` moves both."""
    figure = compose(16, 16, (body, 2, 14 - body.height), (head, 4 + lean, 1 + duck))
    if arms:
        figure = figure.add(arms, 8 + lean, 9)
    return figure.shifted(0, lift).padded(1).outlined(grow=False)


def idle(arms=None):
    up, down = pose(STAND, arms=arms), pose(BREATHE, duck=1, arms=arms)
    return [up, up, down, down] * 2 + [up, pose(STAND, BLINK, arms=arms), down, down]


def run(arms=None):
    return [pose(body, lean=1, lift=bob, arms=arms) for body, bob in zip(RUN, RUN_BOB)]


def jump(arms=None):
    return [pose(LEAP, arms=arms), pose(RISE, arms=arms)]


def somersault():
    return [TUCK.rotated(90 * turn).centred(16, 16).outlined() for turn in (0, 1, 2, 3)]


def ladder():
    hold = pose(LADDER_HOLD, BACK_OF_HEAD)
    reach = LADDER_REACH.cropped(0, -2, 12, 8).dots("s", (1, 0)).dots("b", (1, 1))
    return [pose(reach, BACK_OF_HEAD), hold, pose(reach.mirrored(), BACK_OF_HEAD), hold]


def swim():
    return [compose(16, 16, (body, 0, 8), (HEAD, 7, 3 + bob)).outlined() for body, bob in zip(SWIM, (0, 0, 1, 1))]


def animations(out):
    table = {
        "idle": (0.2, idle()),
        "idle_grab": (0.2, idle(CARRYING_ARMS)),
        "walk": (0.06, run()),
        "walk_grab": (0.07, run(CARRYING_ARMS)),
        "jump": (0.08, jump()),
        "jump_grab": (0.08, jump(CARRYING_ARMS)),
        "double_jump": (0.04, somersault() * 2 + [pose(RISE)]),
        "fall": (0.08, [pose(FLAIL), pose(DROP)]),
        "land": (0.08, [pose(CROUCH, BLINK, duck=2), pose(BREATHE, duck=1)]),
        "climb": (0.12, [pose(body).shifted(-2, 0) for body in CLING]),
        "swim": (0.14, swim()),
        "hurt": (0.08, [pose(FLAIL, WINCE, lean=-1), pose(DROP, WINCE, lean=-1)]),
        "push": (0.14, [pose(body, WINCE, lean=-2, duck=2) for body in PUSH]),
        "stop_stairs": (0.5, [pose(LADDER_HOLD, BACK_OF_HEAD)]),
        "climb_stairs": (0.12, ladder()),
    }
    return [out.animation(f"player_{name}", delay, frames) for name, (delay, frames) in table.items()]


def make(out):
    sounds = {
        "jump": out.sound("sounds/jump.wav", tone("square", (260, 720), 0.14, duty=0.3).lowpass(3000).decay(1), 1),
        "land": out.sound("sounds/land.wav", (noise(0.09).lowpass(700) + tone("sine", (130, 50), 0.09)).decay(3), 1),
    }
    out.profile("Player", {"type": "Character", "name": "Player", "hp": 100, "serializable": True},
                portrait=out.frame("ninjaPortrait.png", PORTRAIT.outlined()),
                sprite="player_idle0.png",
                animations=animations(out), sounds=sounds)
