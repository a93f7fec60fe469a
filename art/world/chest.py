"""The treasure chest. It stands on the floor 8 pixels below the centre of its frame."""
from kit import *

BOX = grid("""
    yOOOOOylyOOOOOyO
    ynnnnnykONnnnnON
    yNNNNNOOONNNNNON
    ynnnnnnnnnnnnNON
    yNNNNNNNNNNNNDON
    OOOOOOOOOOOOOONN
""")
LID = grid("""
    ..lyttttttttyO..
    .lyttnnnnnnnnyO.
    lynnnnnnnnnnnNyO
    yyNNNNylyNNNNNyO
    DDDDDDyyODDDDDDD
""")
OPEN_LID = grid("""
    .lyyyyylyyyyyyO.
    yOmRRRRyORRRRmON
    yOmRrrrrrrrrRmON
    yOmRRRRRRRRRRmON
    .OmmmmmmmmmmmmN.
    .NDDDDDDDDDDDDN.
""")
SPARK = grid(".l. lwl .l.")


def chest(lid, lift=0, light=0, sparks=()):
    body = compose(24, 32, (lid, 4, 17 - lid.height - lift), (BOX, 4, 17)).outlined(grow=False)
    if light:
        body = body.add(gradient(12, light, "llw").faded(0.85), 6, 17 - light)
    return compose(24, 32, body, *((SPARK, x, y) for x, y in sparks))


def make(out):
    opening = out.animation("openChest", 0.07, [
        chest(LID, 1, 1), chest(LID, 3, 3), chest(OPEN_LID, 0, 5, [(5, 8), (16, 7)]),
        chest(OPEN_LID, 0, 3, [(3, 5), (11, 4), (18, 4)]), chest(OPEN_LID, 0, 1, [(10, 1)]), chest(OPEN_LID)])
    creak = tone("saw", (90, 150, 210), 0.2, vibrato=(30, 2)).bandpass(900).fade(0.02, 0.05)
    fanfare = melody("G4+C5 E5 G5 C6+E6 - - -", 0.08).lowpass(4500)
    out.profile("Chest", {"width": 1, "height": 1, "serializable": True, "hp": 1}, sprite=out.frame("chest.png", chest(LID)),
                animations=[opening], sounds={"chestSound": out.sound("sounds/chest.wav", mix(creak, (0.18, fanfare * 0.5)), 3)})
