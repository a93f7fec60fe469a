"""Everything that is fired, by either side, and the fire that a flame leaves.

A shot is an impulse, so a projectile's radius, which sets its mass, also sets its speed.
"""
from kit import *

BULLET = grid("..oyll. Ooylwwl ..oyll.")
KILLER_BULLET = grid(".rrr. rpwpr rwwwr rpwpr .rrr.")
MUCUS = grid("...eee. g.ewleg .Geeegg ...ggG.")
LASER = grid("..ggeeeeee. geelwwwwwwe ..ggeeeeee.")
ROCKET = grid("32...... .45555rp o34444rr .23333R. 21......")
BIG_ROCKET = grid("""
    Rr...........
    .Rr4555y55rp.
    o234444y44rrp
    y233333O33rrr
    o222222O22RRR
    .mR1111N11Rm.
    mR...........
""")
BOMB = grid("3.3.3 23432 ..2.. .332. 34321 yyyoO 33221 32211 .211.")
GRENADE = grid(".45y. .egG. egGgG gGgGF .GGF.")
FRAG = grid("..4.. .343. 43r21 .221. ..1..")


def snowball():
    """Its radius makes it heavy enough for the yeti's throw to be a lob of about 4 m."""
    clumps = ramped(noise_field(22, 22, cells=5, seed=4), "4....w")
    return ball(22, 22, "4i5w", dither=0.6).painted(clumps).outlined("2")


def make(out):
    ricochet = [out.sound(f"sounds/weapons/ricochet{i}.wav",
                          noise(0.06, seed=i).bandpass(hertz).decay(3) * 3 + tone("sine", (hertz, hertz / 2), 0.1).decay(3) * 0.3,
                          -3) for i, hertz in enumerate((1700, 2300))]
    splat = out.sound("sounds/weapons/splat.wav", noise(0.16, 3000).bandpass((1200, 250), 3).decay(), -2)

    def projectile(name, picture, radius, damage, hit=ricochet, animations=(), **attributes):
        sprite = picture and out.frame(f"shot{name}.png", picture)
        out.profile(name, {"radius": radius, "damage": damage, "hp": 1} | attributes, sprite=sprite,
                    animations=animations, sounds={"hit": hit})

    frag_blink = out.animation("fragBullet", 0.1, [FRAG.outlined(), FRAG.recoloured("r32", "lpr").outlined()])
    projectile("Bullet", BULLET.outlined("m"), 0.1, 10, lifetime=1.0)
    projectile("KillerBullet", KILLER_BULLET.outlined("m"), 0.1, 20, type="Bullet", lifetime=3.0)
    projectile("MucusBullet", MUCUS.outlined("F"), 0.1, 15, splat, type="Bullet", lifetime=3.0)
    projectile("LaserBullet", LASER, 0.1, 15)
    projectile("FlameBullet", None, 0.1, 1)
    projectile("BombBullet", BOMB.outlined(), 0.2, 20)
    projectile("GrenadeBullet", GRENADE.outlined(), 0.12, 30)
    projectile("FragGrenadeBullet", FRAG.outlined(), 0.12, 15, animations=[frag_blink])
    projectile("NukeBullet", ROCKET.outlined(), 0.12, 40)
    projectile("MegaNukeBullet", BIG_ROCKET.outlined(), 0.19, 30)
    projectile("SinusoidalBullet", ball(7, 7, "vxxw").outlined("V"), 0.18, 15)
    projectile("SnowBallBullet", snowball(), 0.7, 15, splat)
    out.profile("Fire", {})
