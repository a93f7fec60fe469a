"""The plain patroller: a clockwork beetle with a spiked shell and a turning key."""
from enemies.common import foe, standing
from kit import *

RADIUS = 0.4

SHELL = grid("""
    ....ylyyO....
    ..yllyyyOON..
    .ylyyNyyOOON.
    .yyyyNyOOOON.
    yyyyONOOOOONN
    yOOOONOOOONNN
    3545453434232
""")
SPIKES = grid("""
    .......w.....
    ......54...w.
    ..........54.
""")
HEAD, BITE = strip("""
    .443...  .443...
    45rl3..  45rl3..
    43Rr35w  43Rr3..
    33322..  333225w
    .22245.  .22245.
""")
KEY = strip("""
    .55..  ..5..  .....  ..4..
    5.4..  ..5..  .....  ..4..
    .4443  ..543  .5543  ..443
    4.3..  ..4..  .....  ..3..
    .33..  ..3..  .....  ..3..
""")
LEGS = strip("""
    ..3..2..3..2.  ..3..2..3..2.  ..3..2..3..2.  ..3..2..3..2.
    .3....23....2  ..4..3..4..3.  ...32....32..  ..3..3..3..3.
    44....44....3  ..4.....4....  ...44....44..  .....4.....4.
""")


def beetle(step):
    bob = step % 2
    return compose(22, 13, (KEY[step], 0, 2 + bob), (LEGS[step], 4, 10), (SPIKES, 3, bob), (SHELL, 4, 2 + bob),
                   (blank(11, 1, "1"), 5, 9 + bob), (BITE if step > 1 else HEAD, 15, 5)).outlined()


def make(out):
    walk = out.animation("beetleWalk", 0.1, [standing(beetle(step), RADIUS) for step in range(4)])
    out.profile("SimplePatroller", foe(10, drops=1, radius=RADIUS, speed=2.0, damage=15, canFall=False),
                sprite="beetleWalk0.png", animations=[walk])
