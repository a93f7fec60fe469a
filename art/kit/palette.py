"""The shared colours, one letter each, and their ramps from dark to light."""

_HEX = {
    "k": "140f1e",  # outlines
    "1": "2b2b45", "2": "474b6b", "3": "727c9c", "4": "a9b4cc", "5": "dbe3ee", "w": "ffffff",
    "m": "5e1a36", "R": "a82a3c", "r": "e5484d", "p": "ff9a8d",  # maroon, red, pink
    "O": "c2571f", "o": "f58a2b", "y": "ffc83d", "l": "fff2a1",  # orange, yellow, lemon
    "D": "3f2630", "N": "6e4032", "n": "a56a43", "t": "d9a066", "s": "f7cfa4",  # dark brown, brown, tan, skin
    "F": "173f3a", "G": "266f47", "g": "4fab4c", "e": "a5de5f",  # forest, green, lime
    "U": "1f2a63", "B": "3050a8", "b": "4a8ae6", "c": "6fd0f2", "i": "c8f5ff",  # navy, blue, cyan, ice
    "Q": "17707d", "q": "2fb8a6",  # teal
    "V": "45256b", "v": "8444b0", "x": "d77be0",  # violet
}
PALETTE = {letter: (*bytes.fromhex(code), 255) for letter, code in _HEX.items()} | {".": (0, 0, 0, 0)}

STEEL = "2345"
STONE = "1234"
RED = "mRrp"
FIRE = "Royl"
BRASS = "NOyl"
WOOD = "DNnt"
SKIN = "Nnts"
GREEN = "FGge"
BLUE = "UBbc"
ICE = "bciw"
TEAL = "FQqi"
PURPLE = "UVvx"


def rgba(colour):
    """Four bytes from a palette letter, or from three or four bytes."""
    return PALETTE[colour] if isinstance(colour, str) else (*colour, 255)[:4]
