"""The portal: a brass ring on a pad, with a whirl in it while it leads somewhere."""
import numpy as np

from kit import *

WIDTH, HEIGHT = 20, 26  # the view anchors the picture 0.3 of the way up: half a metre above its foot


def inside(x, y):
    """How far a point of the picture is from the ring's centre (1 on the ring), and in which direction."""
    x, y = x * 1.25, (y + 0.08) * 1.25
    return np.hypot(x, y), np.arctan2(y, x)


def whirl(phase):
    y, x = np.indices((HEIGHT, WIDTH)) + 0.5
    radius, angle = inside(x * 2 / WIDTH - 1, y * 2 / HEIGHT - 1)
    arms = 0.5 + 0.5 * np.sin(2 * angle + 6 * radius + phase * 2 * np.pi / 3)
    return ramped(arms * (0.55 + 0.45 * radius), "...vxi").where(radius < 1).faded(0.8)


def frame(lamps):
    ring = ball(18, 22, BRASS).erased(ball(14, 18, "w"), 2, 2)
    pad = polygon(18, 3, [(2, 0), (15, 0), (17, 2), (0, 2)], STEEL).dots(lamps, (5, 1), (8, 1), (9, 1), (12, 1))
    gem = grid("ww ww").silhouette(lamps)
    return compose(18, 25, ring, (pad, 0, 22), (gem, 8, 0), (gem, 0, 10), (gem, 16, 10)).outlined().cropped(0, 0, WIDTH, HEIGHT)


def make(out):
    out.frames("teleportSmall{}.png", [frame("2")] + [whirl(phase).add(frame(lamps)) for phase, lamps in enumerate("cix")])
    out.frame("smallPortalMask.png", computed(WIDTH, HEIGHT, lambda x, y: (1, 1, 1, inside(x, y)[0] < 1)))
    sweep = tone("sine", (300, 2400, 500), 0.4, vibrato=(28, 3)) + tone("saw", (150, 1200, 250), 0.4).lowpass(2500) * 0.4
    sound = out.sound("ray_gun.mp3", sweep.fade(0.02, 0.2).echo(0.09, 0.35), -1)
    out.profile("Portal", {"scale": 1.0, "width": 1.0, "height": 1.0}, sounds={"teleport": sound})
