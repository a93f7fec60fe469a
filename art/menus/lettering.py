"""The capitals of our logos: strokes on a grid 4 wide and 6 high, drawn with a square or a round brush."""
from PIL import Image, ImageDraw

# A stroke is a run of "xy" points, from the top left.
STROKES = {
    "A": "06 01 10 30 41 46, 04 44",
    "B": "03 33 42 41 30 00 06 36 45 44 33",
    "C": "41 30 10 01 05 16 36 45",
    "D": "00 30 41 45 36 06 00",
    "E": "40 00 06 46, 03 33",
    "F": "40 00 06, 03 33",
    "H": "00 06, 40 46, 03 43",
    "I": "10 30, 20 26, 16 36",
    "L": "00 06 46",
    "M": "06 00 23 40 46",
    "N": "06 00 46 40",
    "O": "10 30 41 45 36 16 05 01 10",
    "Q": "10 30 41 45 36 16 05 01 10, 25 47",
    "R": "06 00 30 41 42 33 03, 33 44 46",
    "S": "40 10 01 02 13 33 44 45 36 06",
    "T": "00 40, 20 26",
    "U": "00 05 16 36 45 40",
    "W": "00 06 23 46 40",
    "Y": "00 01 23 41 40, 23 26",
}


def lettering(word, width, height, brush, gap, round_brush=False):
    """A mask of the word. `width` and `height` are a letter's, between the middles of its strokes."""
    advance = width + brush + gap
    mask = Image.new("L", (advance * len(word) - gap, height * 7 // 6 + brush + 1))
    draw = ImageDraw.Draw(mask)
    dab = draw.ellipse if round_brush else draw.rectangle
    for index, letter in enumerate(word):
        for stroke in STROKES[letter].split(","):
            points = [(index * advance + int(x) * width / 4, int(y) * height / 6) for x, y in stroke.split()]
            for (x0, y0), (x1, y1) in zip(points, points[1:]):
                steps = int(max(abs(x1 - x0), abs(y1 - y0)))
                for step in range(steps + 1):
                    x, y = round(x0 + (x1 - x0) * step / steps), round(y0 + (y1 - y0) * step / steps)
                    dab((x, y, x + brush - 1, y + brush - 1), fill=255)
    return mask
