"""The professor, who built all the machines. His body's centre is the middle of the frame; he stands on row 17."""
from kit import *

CALM, BLINK, CACKLE = strip("""
    w..w.w....w  w..w.w....w  .w.w..w..w.
    .ww5sssss5.  .ww5sssss5.  www5sssss5w
    ww5ssssssw.  ww5ssssssw.  .w5ssssss5.
    .5NNOOONOOO  .5NNOOONOOO  w5NNOOONOOO
    w55tOcwOOcw  w55tOBBOOBB  .55tOlwOOlw
    .5.tOOOsOOO  .5.tOOOsOOO  w5.tOOOsOOO
    ...ts5www5.  ...ts5www5.  ...ts5www5.
    ....tsNNs..  ....tsNNs..  ....tmrrm..
""")

STAND, POINT, GLOAT = strip("""
    ....5wRRw5...  ....5wRRw5...  .v..5wRRw5..v
    ...55wvvw54..  ...55wvvw555v  .v555wvvw555v
    ...v5wvyw4v..  ...v5wvyw4...  ....5wvyw4...
    ....5wVV54...  ....5wVV54...  ....5wVV54...
    ...455..544..  ...455..544..  ...455..544..
    ....DN..DNN..  ....DN..DNN..  ....DN..DNN..
""")


def pose(head, body, nod=0):
    return compose(20, 24, (body, 3, 11), (head, 3, 3 + nod)).outlined(grow=False)


def make(out):
    idle = [pose(CALM, STAND), pose(CALM, STAND), pose(CALM, STAND, 1), pose(BLINK, STAND, 1)]
    animations = [
        out.animation("professorIdle", 0.25, idle),
        out.animation("professorTalk", 0.15, [pose(CALM, POINT), pose(CACKLE, POINT), pose(CALM, STAND, 1), pose(CACKLE, STAND)]),
        out.animation("professorLaugh", 0.1, [pose(CACKLE, GLOAT), pose(CACKLE, GLOAT, 1)]),
    ]
    attributes = {"hp": 100, "destructible": True, "serializable": True, "blood": True}
    out.profile("Professor", attributes, sprite="professorIdle0.png", animations=animations)
