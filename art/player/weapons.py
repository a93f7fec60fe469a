"""The eight weapons and their ammunition. A barrel lies one pixel above its frame's centre."""
from kit import *

PISTOL = grid("""
    .4....4
    4555554
    3333332
    nN2....
    nN.....
""")
# Two pistols back to back, one fires each way; the rear one sits lower, so that the pair reads as two guns.
DOUBLE_PISTOL = compose(16, 7, (PISTOL.mirrored(), 0, 2), (PISTOL, 9, 0))
MACHINE_GUN = grid("""
    ...33.....3..
    32344444355554
    2223333322222
    22.12.Oy.....
    ...1..Oy.....
""")
SHOTGUN = grid("""
    .............5
    ...t4555555554
    ttnn3333333332
    nnN.2.tnnnN...
    NN............
""")
BAZOOKA = grid("""
    .....3c.....3...
    43eeeeyeeeee44r.
    32ggggyggggg33rp
    21GGGGOGGGGG22R.
    .....2..2.......
""")
FLAME_THROWER = grid("""
    ..2333......
    3pppr34445yl
    2rrrR23332O.
    .RRRm.2...c.
    .2.OyyO.....
""")
GRENADE_LAUNCHER = grid("""
    ......3..454
    ...ege344443
    nt2gGg233332
    nN.GFG.NN.21
    N..FGF......
""")
LASER_GUN = grid("""
    .vx.........
    5wwww5e5e5.e
    45qq44g4g4ew
    .33332G2G..e
    .23.........
""")


def gunshot(seconds, body, crack=5000, seed=0):
    """A crack that darkens, over a thump of `body` hertz."""
    blast = noise(seconds, seed=seed).lowpass((crack, crack / 10)).decay(3)
    return (blast * 1.5 + tone("sine", (body * 3, body, body / 2), seconds * 0.6).decay(2)).drive(2)


def click(hertz):
    return noise(0.035).bandpass(hertz, 3).decay(2)


def shots():
    """Each weapon's report, and its loudness."""
    return {
        "Pistol": (gunshot(0.18, 150), 3),
        "DoublePistol": (mix(gunshot(0.16, 170), (0.045, gunshot(0.18, 130, seed=1))), 2),
        "MachineGun": (gunshot(0.11, 190, crack=7000), 2),
        "Shotgun": (mix(gunshot(0.45, 80, crack=4000), (0.32, click(1500)), (0.44, click(2200))), 4),
        "Bazooka": (gunshot(0.25, 60, crack=1500) + noise(0.7).bandpass((400, 2400), 1.2).shaped(0, 2, 1, 0.4, 0), 2),
        "FlameThrower": (noise(0.22, 5000).lowpass((1400, 500)).shaped(0, 1, 0.6, 0), -4),
        "GrenadeLauncher": (tone("sine", (140, 420, 260), 0.16).decay(1.5) + noise(0.08).lowpass(1200).decay(), 4),
        "LaserGun": (tone("saw", (2600, 700, 260), 0.2, vibrato=(45, 1.5)).lowpass(5000).decay(1.5).echo(0.05, 0.3, 2), -2),
    }


# Seconds between shots, rounds, rounds in an ammunition box, impulse on the projectile, impulse on the ninja.
_COLUMNS = ("delayBetweenShoots", "magazineCapacity", "reloadValue", "bulletImpulse", "recoil")
WEAPONS = {
    "Pistol": (PISTOL, (0.32, 1, 0, 0.05, 0.0), {"infiniteAmmo": True, "createBulletClip": True}),
    "DoublePistol": (DOUBLE_PISTOL, (0.24, 80, 24, 0.055, 0.0), {"createBulletClip": True, "offsetX": 0.0}),
    "MachineGun": (MACHINE_GUN, (0.11, 120, 40, 0.065, 0.12), {"createBulletClip": True}),
    "Shotgun": (SHOTGUN, (0.6, 24, 8, 0.13, 1.0), {"createBulletClip": True}),
    "Bazooka": (BAZOOKA, (0.9, 8, 3, 0.035, 1.3), {"offsetX": 0.25}),
    "FlameThrower": (FLAME_THROWER, (0.07, 90, 30, 0.03, 0.0), {}),
    "GrenadeLauncher": (GRENADE_LAUNCHER, (0.7, 12, 4, 0.23, 0.4), {}),
    "LaserGun": (LASER_GUN, (0.28, 40, 15, 0.055, 0.0), {}),
}
WITH_MUZZLE_FLASH = ("MachineGun", "Bazooka", "GrenadeLauncher")

NAMES = {
    "Pistol": ("Pistol", "Pistolet", "Pistola", "Pistole", "Pistola", "Пистолет", "권총", "ピストル", "手槍", "手枪"),
    "DoublePistol": ("Twin pistols", "Double pistolet", "Doppia pistola", "Doppelpistole", "Pistola doble",
                     "Два пистолета", "쌍권총", "二丁拳銃", "雙槍", "双枪"),
    "MachineGun": ("Machine gun", "Mitrailleuse", "Mitragliatrice", "Maschinengewehr", "Ametralladora", "Пулемёт",
                   "기관총", "マシンガン", "機關槍", "机关枪"),
    "Shotgun": ("Shotgun", "Fusil à pompe", "Fucile a pompa", "Schrotflinte", "Escopeta", "Дробовик", "산탄총",
                "ショットガン", "霰彈槍", "霰弹枪"),
    "Bazooka": ("Bazooka", "Bazooka", "Bazooka", "Bazooka", "Bazuca", "Базука", "바주카", "バズーカ", "火箭筒", "火箭筒"),
    "FlameThrower": ("Flame thrower", "Lance-flammes", "Lanciafiamme", "Flammenwerfer", "Lanzallamas", "Огнемёт",
                     "화염방사기", "火炎放射器", "火焰噴射器", "火焰喷射器"),
    "GrenadeLauncher": ("Grenade launcher", "Lance-grenades", "Lanciagranate", "Granatwerfer", "Lanzagranadas",
                        "Гранатомёт", "유탄 발사기", "グレネードランチャー", "榴彈發射器", "榴弹发射器"),
    "LaserGun": ("Laser gun", "Pistolet laser", "Pistola laser", "Laserpistole", "Pistola láser", "Лазер", "레이저 총",
                 "レーザーガン", "雷射槍", "激光枪"),
}
AMMO_NAME = ("{} ammo", "Munitions : {}", "Munizioni: {}", "Munition: {}", "Munición: {}", "Патроны: {}", "{} 탄약",
             "{}の弾薬", "{}彈藥", "{}弹药")

AMMO_MARKS = {
    "DoublePistol": (WOOD, grid("l....l yy..yy OO..OO")),
    "MachineGun": (GREEN, grid("l.l.l. y.y.y. O.O.O.")),
    "Shotgun": (STONE, grid("pr..pr rR..rR yO..yO")),
    "Bazooka": (GREEN, grid("5...r. 4555rp 4...R.")),
    "FlameThrower": (RED, grid("..y... .yly.. .ywly.")),
    "GrenadeLauncher": (WOOD, grid("..55.. .eegG. .gGGF.")),
    "LaserGun": (PURPLE, grid("..ee.. eewwee ..ee..")),
}

MUZZLE_FLASH = strip("""
    ................  .....o..........  ................
    ..y.............  ...oyo...o......  .........o..3...
    .yly.y..........  .oyllyyoyyo.....  ....o..3...343..
    lwwwllyy........  ylwwwwllllyyo...  ..o..oyo..o.3...
    .yly.y..........  .oyllyyoyyo.....  ....o...343.....
    ..y.............  ...oyo...o......  .........3......
    ................  .....o..........  ................
""")


def glinting(gun):
    """At rest, then a glint runs along it."""
    glint = grid(".w w.").tiled(2, 2)
    return [gun] * 12 + [gun.painted(glint, x, 1) for x in range(0, gun.width, 3)]


def ammo_box(ramp, mark):
    """Drawn low in its frame: the box rests on a ball of half a metre."""
    case = box(10, 7, ramp[:3]).add(box(10, 2, ramp)).add(mark, 2, 3)
    return compose(16, 16, (compose(10, 8, (grid("4554"), 3, 0), (case, 0, 1)).outlined(), 2, 6))


def make(out):
    flash = out.animation("muzzleFlash", 0.03, MUZZLE_FLASH)
    reports = shots()
    for kind, (gun, tuning, extras) in WEAPONS.items():
        name = out.text(NAMES[kind][0], *NAMES[kind])
        idle = out.animation(f"weapon{kind}", 0.07, [frame.outlined() for frame in glinting(gun)])
        attributes = {"name": name, "equipable": True, "shouldBeEnabledWhenEquiped": True, "offsetX": 0.44,
                      "offsetY": -0.09, "bulletOffset": 0.6} | dict(zip(_COLUMNS, tuning)) | extras
        out.profile(f"{kind}Weapon", attributes, sprite=idle["frames"][0],
                    animations=[idle, flash] if kind in WITH_MUZZLE_FLASH else [idle],
                    sounds={"shoot": out.sound(f"sounds/weapons/shoot{kind}.wav", *reports[kind])})
    for kind, (ramp, mark) in AMMO_MARKS.items():
        names = [pattern.format(name) for pattern, name in zip(AMMO_NAME, NAMES[kind])]
        out.profile(f"{kind}AmmoItem", {"type": "AmmoItem", "name": out.text(names[0], *names), "lifetime": 8.0},
                    sprite=out.frame(f"ammo{kind}.png", ammo_box(ramp, mark)))
