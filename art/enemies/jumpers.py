"""The hoppers: a poison toad, and the slime that splits in two."""
from enemies.common import foe, standing
from kit import *

TOAD_RADIUS = 0.375
SLIME_RADIUS = 0.8

SIT, CROAK, SQUAT, LEAP = strip("""
    ........oo..oO..  ........oo..oO..  ................  .........oo..oO.
    .......owwkowk..  .......owwkowk..  ................  ........owwkowk.
    .....oyowwkOwk..  .....oyooooOoO..  ........oo..oO..  ......oyowwkOwk.
    ...oyoVooooooOO.  ...oyoVooooooOO.  .......okkookk..  ....oyoVooooooOO
    ..oyVooooooooOOO  ..oyVooooooooOOO  ...oyyoVoooooOO.  ...oyVoooooRmmmm
    .oooooVooRmmmmmm  .oooooVooRmmmmmm  .oyVooooooooooOO  ...ooooVoOllll..
    .oVoyyooOllllt..  .oVoyyooOllwlll.  ooooyyoVoRmmmmmm  ..oyyoooOllloO..
    OooyooOOlllltO..  OooyooOOlllllllt  oVoyooOOllllltO.  ..ooOOOlllt..oo.
    OOoooOROltoO.O..  OOoooOROltolltt.  OOoooOROltoO..O.  .ooO.OOt........
    .ROOOoooo.ooo.OO  .ROOOoooo.ooo.OO  RROOOooooo.ooo.O  .oO..O..........
    ................  ................  ................  oO..OR..........
    ................  ................  ................  oo..OO..........
""")
SLIME_EYE = grid(".www. wwwww wwkkw wwkkw .wk5.")
SLIME_GRIN = grid("k.......k .kkkkkkk. ..wk.wk..")


def toad(pose):
    return standing(pose.trimmed().outlined(), TOAD_RADIUS).centred(18, 14)


def slime(width, height):
    """Drawn for its largest size. Stored doubled, so that the life bar it carries comes out as wide as it is."""
    blob = ball(width, height + height // 4, "FQqq", dither=0.5).cropped(0, 0, width, height)
    blob = blob.painted(ball(7, 4, "i"), width // 5, 3).painted(ball(3, 2, "w"), width // 5 + 1, 4)
    for x, y in ((4, height - 8), (8, height - 5), (width - 7, height - 4)):
        blob = blob.painted(grid(".i. i.q .q."), x, y)
    x, y = width // 2 - 2, height // 3
    blob = blob.add(SLIME_EYE, x, y).add(SLIME_EYE, x + 7, y).add(SLIME_GRIN, x + 2, y + 7)
    blob = blob.dots("F", (x + 2, y - 2), (x + 3, y - 1), (x + 4, y - 1), (x + 7, y - 1), (x + 8, y - 1), (x + 9, y - 2))
    return standing(blob.outlined(), SLIME_RADIUS).centred(38, 36).zoomed(2)


def make(out):
    moves = [out.animation("toadIdle", 0.25, [toad(pose) for pose in (SIT, SIT, CROAK, SIT, CROAK)]),
             out.animation("toadJump", 0.05, [toad(SQUAT), toad(LEAP)]),
             out.animation("toadLand", 0.15, [toad(SQUAT), toad(SIT)])]
    out.profile("JumperEnemy", foe(20, drops=1, radius=TOAD_RADIUS, level=1, damage=15, blood=True),
                sprite="toadIdle0.png", animations=moves)

    def wobble(name, delay, *sizes):
        return out.animation(name, delay, [slime(*size) for size in sizes])

    moves = [wobble("slimeIdle", 0.14, (28, 24), (30, 23), (30, 22), (28, 23), (26, 25)),
             wobble("slimeJump", 0.08, (32, 19), (22, 30), (24, 28), (26, 26)),
             wobble("slimeLand", 0.09, (32, 19), (36, 16), (30, 21), (26, 26), (28, 24))]
    out.profile("Slime", foe(40, name="Slime", radius=SLIME_RADIUS, level=3, damage=7),
                sprite="slimeIdle0.png", scale=0.25, animations=moves)
