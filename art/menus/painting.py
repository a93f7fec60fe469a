"""What the menus' pictures share. They lie outside the levels, and have longer ramps than the palette's."""
import numpy as np
from PIL import Image, ImageColor, ImageFilter

from kit import ramped

MENU_ATLAS = "Menus/low/GUI.plist"
INK = "#140f1e"
BRASS = ["#4a2414", "#7d421a", "#b06c1f", "#dc9c2c", "#f7cb4d", "#fff2b0"]


def dithered(colours, level):
    """The first colour at level 0 and the last at 1, with a narrow dithered seam between the bands."""
    steps = (level * (len(colours) - 1) + 0.5) / len(colours)
    return ramped(steps, [ImageColor.getrgb(colour) for colour in colours], 0.5).image()


def mask_of(array):
    return Image.fromarray(array.astype(np.uint8) * 255)


def outline_of(mask, reach=1):
    return mask.filter(ImageFilter.MaxFilter(2 * reach + 1))


def veil(colour, alpha):
    """One colour, as opaque as the array of 0 to 1 says."""
    picture = Image.new("RGBA", alpha.shape[::-1], colour)
    picture.putalpha(Image.fromarray((np.clip(alpha, 0, 1) * 255).astype(np.uint8)))
    return picture
