"""The three logos of the splash screen, drawn large and scaled down for smooth edges."""
import math

from PIL import Image, ImageDraw

from menus.lettering import lettering


def curve(*points):
    """Points along the quadratic curve with these three control points."""
    return [tuple((1 - t) ** 2 * a + 2 * t * (1 - t) * b + t**2 * c for a, b, c in zip(*points))
            for t in (step / 24 for step in range(25))]


def logo(size, colour, word, word_at):
    picture = Image.new("RGBA", size, colour + "00")
    picture.paste(colour, word_at, lettering(word, 84, 132, 30, 30, round_brush=True))
    return picture, ImageDraw.Draw(picture)


def quillhatch():
    """A quill rising from a hatched egg."""
    picture, draw = logo((1900, 600), "#27306b", "QUILLHATCH", (470, 280))
    root, tip = (190, 440), (420, 10)
    draw.polygon(curve(root, (110, 130), tip) + curve(tip, (420, 270), root), "#2f9fc4")
    draw.polygon(curve(root, (250, 190), tip) + curve(tip, (420, 270), root), "#1f74ad")
    draw.line(curve(root, (250, 190), (385, 55)), "white", 9, "curve")
    for notch in [((275, 240), (385, 205), (375, 228)), ((255, 200), (215, 120), (198, 142))]:
        draw.polygon(notch, "#2f9fc400")
    crack = [(30, 370), (85, 420), (135, 360), (195, 425), (255, 360), (305, 420), (360, 370)]
    draw.polygon(crack + curve((360, 370), (370, 585), (195, 590)) + curve((195, 590), (20, 585), (30, 370)), "#f5b637")
    draw.line(curve((75, 460), (90, 535), (160, 548)), "#ffe6a3", 16, "curve")
    return picture.reduce(2)


def tollyfen():
    """Bulrushes before the moon, over still water."""
    picture, draw = logo((1700, 480), "#1d5c46", "TOLLYFEN", (540, 160))
    draw.ellipse((10, 10, 470, 470), "#1d5c46")
    draw.ellipse((130, 60, 390, 320), "#e8f3c4")
    for foot, top in [((190, 360), (150, 130)), ((240, 360), (250, 90)), ((285, 360), (335, 170))]:
        stem = curve(foot, (foot[0], top[1] + 90), top)
        draw.line(stem, "#63b35c", 11, "curve")
        for x, y in stem[14:22]:
            draw.ellipse((x - 19, y - 19, x + 19, y + 19), "#b4632c")
    for y, reach in [(360, 150), (395, 100), (428, 45)]:
        draw.rounded_rectangle((240 - reach, y - 7, 240 + reach, y + 7), 7, "#8fd6c8")
    return picture.reduce(2)


def marrowind():
    """A windmill whose sails are bones."""
    picture, draw = logo((1300, 1040), "#24202e", "MARROWIND", (17, 850))
    hub_x, hub_y = 650, 340
    draw.polygon([(585, 330), (650, 260), (715, 330), (775, 780), (525, 780)], "#5b5470")
    draw.rounded_rectangle((612, 660, 688, 830), 38, "#24202e00")
    draw.line(curve((330, 805), (650, 745), (970, 805)), "#24202e", 18, "curve")
    for colour, girth in [("#24202e", 16), ("#e4dccb", 0)]:
        for sail in range(4):
            across, down = math.cos(0.6 + sail * math.pi / 2), math.sin(0.6 + sail * math.pi / 2)
            end_x, end_y = hub_x + 310 * across, hub_y + 310 * down
            draw.line((hub_x, hub_y, end_x, end_y), colour, 46 + 2 * girth)
            for side in (-32, 32):
                x, y, radius = end_x - side * down, end_y + side * across, 38 + girth
                draw.ellipse((x - radius, y - radius, x + radius, y + radius), colour)
    draw.ellipse((hub_x - 34, hub_y - 34, hub_x + 34, hub_y + 34), "#24202e")
    for x, y, length in [(60, 300, 220), (10, 400, 300), (110, 500, 190)]:
        draw.line(curve((x, y), (x + length / 2, y - 45), (x + length, y)), "#5b5470", 16, "curve")
    return picture.reduce(2)


def make(out):
    out.picture("Menus/Quillhatch HD.png", quillhatch())
    out.picture("Menus/Tollyfen-Logo.png", tollyfen())
    out.picture("Menus/Marrowind.png", marrowind())
