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
RIM = 2  # of wood round the painted face
STAKE_HEIGHT = 8
FRAME_SIZE = (24, 32)  # two tiles tall, so that the stake stands on the floor of the lower one


def board(picture):
    """The picture painted on a wooden board, which a bamboo stake holds up."""
    width, height = BOARD
    face = compose(width, height, (box(width, height, WOOD, radius=1), 0, 0),
                   (box(width - 2 * RIM, height - 2 * RIM, "s"), RIM, RIM), (picture, RIM, RIM)).outlined()
    stake = tube(2, STAKE_HEIGHT, GREEN, vertical=True)
    frame_width, frame_height = FRAME_SIZE
    stake_top = frame_height - 1 - STAKE_HEIGHT
    return compose(frame_width, frame_height, (stake, frame_width // 2 - 1, stake_top),
                   (face, (frame_width - face.width) // 2, stake_top - face.height + 1))


def make(out):
    for name, picture in (("JumpTwiceSign", JUMP_TWICE), ("WallJumpSign", WALL_JUMP)):
        sprite = out.frame(name[0].lower() + name[1:] + ".png", board(picture))
        out.profile(name, {"type": "Plant", "radius": 0.3}, sprite=sprite)
