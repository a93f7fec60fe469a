"""Painted roadside boards that show a move in a picture: a wooden board on a bamboo stake, swaying like the grass."""
from kit import *

# Ink on the board: "R" the path of a jump, "U" the ninja, "w" the puff of a jump in the air, "N" rock, "g" its moss.
JUMP_TWICE = grid("""
    ........R.........
    .......RRR........
    ......RR.RR...gggg
    ........R.....NNNN
    .......RRR....NnNN
    ......RR.RR...NNNN
    ..............NNnN
    .......UUU....NNNN
    .......sks....NnNN
    .......UUU....NNNN
    ......wU.Uw...NNnN
    .......www....NNNN
""")

WALL_JUMP = grid("""
    ..........RRRR....
    .........R....R...
    ........R....RRR..
    .........R....R...
    ..........R..ggggg
    ...........R.NNNNN
    ............RNNnNN
    ...........R.NNNNN
    ..........UUUNNNNN
    ..........sksNnNNN
    ..........UUUNNNNN
    ..........U.UNNnNN
""")

BOARD = (22, 16)
STAKE_HEIGHT = 8
FRAME_SIZE = (24, 32)  # two tiles tall, so that the stake stands on the floor of the lower one


def board(picture):
    face = compose(*BOARD, (box(*BOARD, WOOD, radius=1), 0, 0), (box(BOARD[0] - 4, BOARD[1] - 4, "s"), 2, 2),
                   (picture, 2, 2))
    stake = tube(2, STAKE_HEIGHT, GREEN, vertical=True)
    width, height = FRAME_SIZE
    left = (width - BOARD[0]) // 2
    return compose(width, height, (stake, width // 2 - 1, height - STAKE_HEIGHT - 1),
                   (face.outlined(), left - 1, height - STAKE_HEIGHT - BOARD[1] - 2))


def make(out):
    for name, picture in (("JumpTwiceSign", JUMP_TWICE), ("WallJumpSign", WALL_JUMP)):
        sprite = out.frame(name[0].lower() + name[1:] + ".png", board(picture))
        out.profile(name, {"type": "Plant", "radius": 0.3}, sprite=sprite)
