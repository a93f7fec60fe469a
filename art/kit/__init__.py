"""What subjects draw and compose with: `from kit import *`."""
from .palette import BLUE, BRASS, FIRE, GREEN, ICE, PALETTE, PURPLE, RED, SKIN, STEEL, STONE, TEAL, WOOD, rgba
from .picture import Picture, blank, compose, grid, strip
from .shapes import ball, box, computed, glow, gradient, line, noise_field, polygon, ramped, shaded, tube
from .sound import RATE, Sound, melody, mix, noise, pitch, silence, tone

PIXEL = 2  # points that one art pixel covers in a level: the sprite scale of a frame stored as drawn
TILE = 16  # art pixels in a tile, which is one metre
GAME_ATLAS = "gameObjects/gameAtlas.plist"
