"""What the bosses share: their atlas, the fittings of the professor's workshop and the attributes of a fighting boss."""
from kit import *

ATLAS = "gameObjects/bosses.plist"
BLAST = "sounds/Explosion5.wav"
IRON = "k123"
DARK_BRASS = "DNOy"
# A beaten boss leaves one item of ammunition: several, taken together, would announce themselves over each other.
FIGHTER = {"serializable": True, "maxDroppedItemsWhenKilled": 1, "percentForDropItemsWhenKilled": 100}

# The professor's mark.
COG = grid("""
    ..y.y..
    .yyyyy.
    yyO.Oyy
    .y...y.
    yyO.Oyy
    .yyyyy.
    ..y.y..
""")


def riveted(plate, step=5, inset=2, colour="l", shadow="N"):
    """With a row of rivets along the top and the bottom."""
    spots = [(x, y) for x in range(inset + 1, plate.width - inset, step) for y in (inset, plate.height - inset - 2)]
    return plate.painted(plate.dots(shadow, *[(x, y + 1) for x, y in spots]).dots(colour, *spots))


def hazard(width, height):
    """Yellow and black stripes."""
    stripes = grid("yyy111 yy111y y111yy 111yyy 11yyy1 1yyy11")
    return stripes.tiled(width, height)


def grille(width, height, glow_colour):
    """Bars in front of a furnace."""
    return grid(f"{glow_colour}k").tiled(width, height).painted(blank(width, 1, "m")).outlined()


def limb(width, height, points, ramp, thickness):
    return line(width, height, points, ramp, thickness).outlined(grow=False)


def joint(size, ramp=BRASS):
    return ball(size, size, ramp).dots("N", (size // 2, size // 2)).outlined()


def around(part, x, y):
    """A layer with its centre at the point."""
    return part, round(x - part.width / 2), round(y - part.height / 2)


def puff(age, size=4):
    """Steam that swells and thins as its age goes from 0 to 1."""
    diameter = round(size + age * size)
    return ball(diameter, diameter, "345w").faded(1 - age * 0.75)


def scorched(picture, seed):
    """Burnt black, with a few embers."""
    field = noise_field(picture.width, picture.height, 4, 2, seed)
    burnt = picture.tinted("k", 0.6).painted(ramped(field, "kk......Oo"))
    return burnt.where(field > 0.1)


def struck(picture):
    return picture.tinted("w", 0.55).tinted("r", 0.3)
