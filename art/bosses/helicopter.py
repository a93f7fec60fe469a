"""The helicopter, seen from the front, and its missile. Each part is a picture of its own, centred on its fixture."""
from bosses.parts import *

PILOT = grid("""
    .w.ww.w.
    wwssssww
    5yyyyyy5
    .cwyycw.
    .ssttss.
    .skwwks.
    .5ssss5.
    55wRRw55
""")


def fuselage():
    """Its centre is at (34, 22)."""
    wing = polygon(26, 8, [(0, 4), (3, 2), (25, 0), (25, 7), (0, 7)], STEEL, 2).painted(hazard(6, 8), 0, 0).outlined()
    intake = ball(11, 11, BRASS).add(ball(7, 7, "k112").dots("4", (3, 1), (1, 3), (5, 3), (3, 5)).dots("r", (3, 3)), 2, 2)
    fin = polygon(7, 13, [(0, 0), (3, 1), (6, 12), (1, 12)], RED).outlined()
    skid = line(68, 44, [(24, 30), (18, 39), (15, 39)], "1234", 2).outlined(grow=False)
    side = compose(68, 44, skid, (fin, 3, 7), (wing, 3, 16), (intake.outlined(), 11, 7))
    cabin = polygon(28, 27, [(6, 0), (21, 0), (27, 8), (27, 18), (20, 26), (7, 26), (0, 18), (0, 8)], RED, 3)
    jaws = grid("wwwwwwwwwwwwww kwkwwkwwkwwkwk .kkkkkkkkkkkk. ..kwkwkkwkwk..")
    cabin = riveted(cabin, 4, 2, "p", "m").painted(jaws, 7, 20).dots("l", (2, 15), (3, 15), (24, 15), (25, 15)).outlined()
    mast = tube(6, 6, STEEL, vertical=True).outlined()
    return compose(68, 44, side, side.mirrored(), (mast, 30, 5), (cabin, 19, 8))


def cockpit(opening):
    """Its armoured shutters part by `opening` pixels each."""
    inside = box(14, 14, "FQq", 4).add(PILOT, 3, 4).dots("i", (2, 3), (3, 2))
    shutter = box(7, 14, STEEL).painted(blank(5, 2, "k").painted(blank(3, 1, "y"), 1, 1), 2, 4).dots("2", (2, 9), (2, 11), (4, 9), (4, 11))
    closed = inside.painted(shutter, -opening, 0).painted(shutter.mirrored(), 7 + opening, 0)
    return box(18, 18, BRASS, 6).add(closed.outlined(), 1, 1).outlined()


def launcher():
    rocket = grid("45rr. 34RRr")
    pod = box(12, 11, BRASS, 2).painted(blank(1, 11, "N"), 3, 0).painted(blank(1, 11, "N"), 8, 0).painted(ball(3, 3, "Rrp"), 5, 4)
    return compose(20, 13, *[(rocket.outlined(), 12, y) for y in (1, 4, 8)], (pod.outlined(), 1, 0))


def hatch():
    bay = polygon(18, 9, [(0, 0), (17, 0), (17, 5), (14, 8), (3, 8), (0, 5)], BRASS, 2).painted(hazard(18, 2), 0, 1)
    return bay.painted(blank(10, 5, "k"), 4, 4).add(ball(4, 4, STONE), 5, 5).add(ball(4, 4, STONE), 9, 5).outlined()


def propellers(beat):
    blur = ball(84, 5, "5").faded(0.3)
    blade = polygon(40, 3, [(0, 0), (39, 1), (39, 2), (0, 2)], "234").painted(blank(5, 3, "y"))
    blade = (blade if beat else blade.resized(20, 3)).outlined()
    left = compose(86, 9, (blade, 43 - blade.width, 2))
    return compose(86, 9, (blur, 1, 2), left, left.mirrored(), around(box(10, 5, BRASS, 2).outlined(), 43, 4))


def missile(beat):
    body = tube(10, 4, "345w").painted(tube(2, 4, "1234"), 5, 0)
    rocket = compose(13, 8, polygon(5, 8, [(0, 0), (4, 3), (4, 4), (0, 7)], RED), (body, 1, 2), (grid("rp. rrr RRr RR."), 10, 2))
    fire = grid(("..oyy oyllw .oylw ...oy", "...oy .oylw oyllw ..oyy", "....y ..olw ..olw ....y")[beat])
    return compose(25, 10, (fire, 1, 3), (rocket.outlined(), 5, 0))


def make(out):
    out.frame("helicopter.png", fuselage(), ATLAS)
    for name, part, hit in (("cockpit", cockpit(0), cockpit(7)), ("bombHatch", hatch(), hatch()),
                            ("helicopterMissileLauncher", launcher(), launcher())):
        out.frame(f"{name}.png", part, ATLAS)
        out.frame(f"{name}Hit.png", struck(hit), ATLAS)
        out.frame(f"{name}Destroyed.png", scorched(hit, len(name)), ATLAS)
    opening = ["cockpit.png", *out.frames("cockpitOpen{}.png", [cockpit(gap) for gap in (2, 4, 6, 7)], ATLAS)]
    animations = [
        out.animation("propellersAnimation", 0.06, out.frames("propellers{}.png", [propellers(1), propellers(0)], ATLAS, 1), ATLAS),
        out.animation("cockpitAnimation", 0.06, opening, ATLAS),
        out.animation("cockpitClosingAnimation", 0.06, opening[::-1], ATLAS),
    ]
    chop = mix(noise(1.05, 1500, 4).lowpass(600).tremolo(12, 1), tone("saw", 48, 1.05).tremolo(12, 0.9) * 0.6)
    rotor = out.sound("sounds/vehicles/rotor_loop.wav", chop.lowpass(900).drive(2).looped(), -1, loop=True)
    out.profile("HelicopterBoss", FIGHTER | {"hp": 150, "speed": 4}, sprite="helicopter.png", animations=animations,
                sounds={"rotor": rotor, "explosion": BLAST}, atlases=[ATLAS])

    launch = mix(noise(0.7, 9000, 5).bandpass((500, 3000), 1).shaped(0, 1, 0.6, 0), tone("sine", (120, 50), 0.2).decay())
    flight = noise(1.05, 6000, 6).bandpass(1400, 1).tremolo(20, 0.3).looped()
    sounds = {"launch": out.sound("missleLaunch.mp3", launch, -1), "flight": out.sound("missile.mp3", flight, -4, loop=True)}
    out.profile("Missile", {"hp": 1}, sprite="missileFly0.png", sounds=sounds, atlases=[ATLAS],
                animations=[out.animation("missileFly", 0.05, [missile(beat) for beat in range(3)], ATLAS)])
