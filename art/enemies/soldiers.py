"""The rifleman, who hunts the player, and the trooper behind the tower shield."""
from enemies.common import foe, standing
from kit import *

RADIUS = 0.45
TROOPER = "UVvx"

HEAD, BLINK = strip("""
    ..gegG...  ..gegG...
    .gegggG..  .gegggG..
    ggggyGGG.  ggggyGGG.
    GGGGGGFFF  GGGGGGFFF
    FNtswksk.  FNtssssss
    .Ntsssst.  .Ntskksk.
    ..NtDDD..  ..NtDDD..
""")
HELM = grid("""
    rrpr.....
    R.455543.
    .45w54433
    .4544kkkk
    .344kylky
    .33443332
    ..2333.2.
""")
TORSO = grid("""
    tn.gggG.
    nNgeggGG
    nNggGGGF
    ND.GGGF.
    ...NNyN.
""")
RIFLE = grid("""
    ......3.....
    Nnn44444455k
    NN.gs23s....
""")
PISTOL = grid("...4455 vvvs3..")
FLASH = grid("..y.. yllwl ..y..")
SHIELD = grid("""
    .554.
    5w543
    5kk43
    55443
    5yl43
    ylyO3
    5yO43
    54443
    54433
    44332
    43332
    .322.
""")
STAND, TUCK, DANGLE, KNEEL = strip("""
    ...gGGG...  ...gGGgg..  ...gGGG...  ..........
    ...gGFG...  ..GG..GG..  ..gG..GG..  ...gGGgg..
    ...g..G...  .NN...NNn.  ..g....G..  ..GGF..G..
    ...Nn.NN..  ..........  .Nn....NN.  NNG....Nn.
""")
MARCH = strip("""
    ...GGgg...  ...GGgg...  ...GggF...  ...ggGG...  ...ggGG...  ...gGGF...
    ..FF..gg..  ...FFgg...  ....gFF...  ..gg..FF..  ...ggFF...  ....Fgg...
    .DF....g..  .DFF..g...  ....gDD...  .Ng....F..  .Ngg..F...  ....FNn...
    .D.....Nn.  ......Nn..  ....Nn....  .N.....DD.  ......DD..  ....DD....
""")
MARCH_BOB = (1, 0, 0, 1, 0, 0)


def rifleman(legs, bob=0, head=HEAD, rifle=0):
    body = compose(22, 17, (legs, 6, 13), (TORSO, 6, 8 + bob), (head, 7, 1 + bob), (RIFLE, 9, 8 + bob + rifle))
    return standing(body.outlined(), RADIUS)


def trooper(legs, bob=0, shield=(15, 5), gun=None, flash=False):
    body = compose(26, 18, (legs, 7, 14), (TORSO.cropped(2, 0, 6, 5), 9, 9 + bob)).recoloured(GREEN, TROOPER)
    body = body.add(HELM, 7, 2 + bob)
    if gun is not None:
        body = body.add(PISTOL, gun, 10)
    body = body.outlined()
    plate = (SHIELD.outlined(), *shield)
    body = body.add(*plate) if gun is None else body.behind(*plate)
    return standing(body.add(FLASH, 21, 10) if flash else body, RADIUS)


def make(out):
    moves = [
        out.animation("riflemanIdle", 0.3, [rifleman(STAND), rifleman(STAND), rifleman(STAND, 1, rifle=-1),
                                            rifleman(STAND, 1, BLINK, rifle=-1)]),
        out.animation("riflemanWalk", 0.09, [rifleman(legs, bob) for legs, bob in zip(MARCH, MARCH_BOB)]),
        out.animation("riflemanJump", 0.15, [rifleman(TUCK, rifle=-1), rifleman(TUCK)]),
        out.animation("riflemanFall", 0.1, [rifleman(DANGLE, -1, rifle=-1), rifleman(DANGLE, -1, BLINK, rifle=-2)]),
    ]
    out.profile("ComplexPatroller", foe(30, drops=2, radius=RADIUS, speed=4.5, blood=True, typeOfBullet="Bullet"),
                sprite="riflemanIdle0.png", animations=moves)

    aside = (4, 6)
    moves = [
        out.animation("shieldSoldierWalk", 0.12, [trooper(legs, bob, (15, 3 + bob))
                                                  for legs, bob in zip(MARCH, MARCH_BOB)]),
        out.animation("shieldSoldierShoot", 0.07, [trooper(DANGLE, 0, aside, 13, flash=True),
                                                   trooper(DANGLE, 0, aside, 11), trooper(DANGLE, 0, aside, 12),
                                                   trooper(DANGLE, 0, aside, 13)]),
        out.animation("shieldSoldierCover", 0.06, [trooper(STAND, 0, (11, 4)), trooper(KNEEL, 2, (14, 5)),
                                                   trooper(KNEEL, 3, (15, 6))]),
    ]
    out.profile("ShieldSoldier", foe(30, drops=2, radius=RADIUS, speed=1.3, damage=15, blood=True, canFall=False,
                                     flipped=0), sprite="shieldSoldierWalk0.png", animations=moves)
