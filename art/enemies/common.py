"""What the enemies' subjects share: footing, profile defaults and the sounds of gunnery."""
from kit import *


def standing(picture, radius):
    """Padded so that the picture's bottom outline lies on the floor under a round body of `radius` metres."""
    below = round(radius * TILE) + 1
    half = max(below, picture.height - below)
    return picture.cropped(0, picture.height - below - half, picture.width, 2 * half)


def foe(hp, drops=0, **attributes):
    """A profile's attributes for an enemy that stays dead and may leave up to `drops` boxes of ammunition."""
    loot = {"maxDroppedItemsWhenKilled": drops, "percentForDropItemsWhenKilled": 40} if drops else {}
    return {"hp": hp, "destructible": True, "serializable": True} | loot | attributes


def gun_sounds(out):
    thump = tone("sine", (190, 48), 0.22).decay(2) + noise(0.16, (9000, 1200), seed=3).decay(4) * 0.7
    return {"shoot": out.sound("sounds/enemies/cannonShot.wav", thump.drive(2), loudness=2),
            "explosion": wreck_sound(out)}


def wreck_sound(out):
    blast = noise(0.7, (5000, 250), seed=5).lowpass((4000, 300)).decay(2.5) + tone("sine", (110, 35), 0.4).decay(2)
    scrap = [(start, tone("triangle", hertz, 0.12).decay(4) * 0.18)
             for start, hertz in ((0.18, 2100), (0.29, 1560), (0.37, 2630), (0.5, 1870))]
    return out.sound("sounds/enemies/wreck.wav", mix(blast.drive(2), *scrap), 1)
