"""Pick-ups: health, coins, keys, equipment and the random power-up."""
from kit import *

HEART = grid("""
    .rrr.rrr.
    rpwrrrrrR
    rprrrrrrR
    rrrrrrrrR
    .rrrrrrR.
    ..rrrrR..
    ...rRR...
    ....R....
""")
SMALL_HEART = grid(".rr.rr. rwrrrrR rprrrrR .rrrrR. ..rRR.. ...R...")

COIN = strip("""
    ..llly..  ...lly..  ...ly...  ..yll...
    .lyyyyo.  ..lyyyO.  ...ly...  .Oyyyl..
    lyyOOyyO  ..lyOyO.  ...wy...  .OyOyl..
    lyO..lyO  ..ly.lO.  ...ly...  .Ol.yl..
    lyO..lyO  ..ly.lO.  ...yo...  .Ol.yl..
    yyyllyyO  ..yylyO.  ...yo...  .Oylyy..
    .oyyyyO.  ..oyyyO.  ...oO...  .Oyyyo..
    ..OOOO..  ...OOO..  ...OO...  ..OOO...
""")

KEY = strip("""
    .lly.  .ly..  ..l..  ..yl.
    ly.yO  .lyO.  ..l..  .Oyl.
    l...O  .l.O.  ..w..  .O.l.
    yy.yO  .yyO.  ..y..  .Oyy.
    .yyO.  ..yO.  ..y..  .Oy..
    ..y..  ..y..  ..y..  ..y..
    ..y..  ..y..  ..y..  ..y..
    ..yly  ..yl.  ..o..  .ly..
    ..y..  ..y..  ..o..  ..y..
    ..OyO  ..OO.  ..O..  .OO..
""")

GOGGLES = grid("""
    ..343..343..
    .3ele33ele3.
    N2egg22egg2N
    D2gGG12gGG1D
    ..211..211..
""")

JET_PACK = grid("""
    .pr.pr.
    prRprrR
    5432543
    5432543
    yyOOyyO
    5432543
    4322432
    .21..21
    323.323
""")

QUESTION_MARK = grid(".www. ww.ww ...ww ..ww. ..w.. ..... ..w..")
SHIELD = grid("555555554 5ccibbbB3 5ciwibbB3 5cbibbbB3 4cbbbbBB3 .4bbbBB3. ..4bBB3.. ...433...")

TEXTS = [
    ("Health", "Santé", "Salute", "Gesundheit", "Salud", "Здоровье", "체력", "体力", "生命值", "生命值"),
    ("Key", "Clé", "Chiave", "Schlüssel", "Llave", "Ключ", "열쇠", "カギ", "鑰匙", "钥匙"),
    ("Night vision", "Vision nocturne", "Visore notturno", "Nachtsichtgerät", "Visión nocturna", "Ночное зрение",
     "야간 투시경", "暗視ゴーグル", "夜視鏡", "夜视镜"),
    ("Oxygen helmet", "Casque à oxygène", "Casco a ossigeno", "Sauerstoffhelm", "Casco de oxígeno", "Кислородный шлем",
     "산소 헬멧", "酸素ヘルメット", "氧氣頭盔", "氧气头盔"),
    ("Jet pack", "Réacteur dorsal", "Zaino a razzo", "Raketenrucksack", "Mochila cohete", "Реактивный ранец", "제트팩",
     "ジェットパック", "噴射背包", "喷气背包"),
    ("Shield", "Bouclier", "Scudo", "Schild", "Escudo", "Щит", "보호막", "シールド", "護盾", "护盾"),
    ("BULLET TIME!", "RALENTI !", "RALLENTATORE!", "ZEITLUPE!", "¡CÁMARA LENTA!", "ЗАМЕДЛЕНИЕ!", "슬로 모션!",
     "スローモーション！", "子彈時間！", "子弹时间！"),
    ("INVISIBILITY!", "INVISIBILITÉ !", "INVISIBILITÀ!", "UNSICHTBARKEIT!", "¡INVISIBILIDAD!", "НЕВИДИМОСТЬ!", "투명화!",
     "透明化！", "隱形！", "隐身！"),
    ("GOD MODE!", "INVINCIBLE !", "INVINCIBILE!", "UNVERWUNDBAR!", "¡INVENCIBLE!", "НЕУЯЗВИМОСТЬ!", "무적!", "無敵！",
     "無敵！", "无敌！"),
]

WORN = {"equipable": True, "shouldBeEnabledWhenEquiped": True}


def helmet():
    glass = ball(12, 12, "i").faded(0.3).outlined("c").dots("w", (4, 3), (3, 4), (3, 5), (5, 2))
    return glass.add(box(8, 2, BRASS), 3, 12)


def power_up(turn):
    """A gem of a ball, with a question mark that travels around it."""
    orb = ball(13, 13, PURPLE)
    return orb.painted(QUESTION_MARK.outlined("V"), (3 + 2 * turn + 6) % 16 - 6, 2).outlined()


def chime(score, step):
    return melody(score, step, lambda hertz, seconds: tone("square", hertz, seconds * 1.5, duty=0.25).decay()).lowpass(6000)


def make_consumables(out):
    out.sound("pickUp.mp3", chime("C5 E5 G5 C6 - -", 0.05))
    beat = out.animation("HPItemIdle", 0.14, [heart.centred(9, 8).outlined()
                                              for heart in (HEART, SMALL_HEART, HEART, HEART, HEART, HEART)])
    out.profile("HPItem", {"hp": 30, "radius": 0.35, "serializable": True}, sprite=beat["frames"][0], animations=[beat])

    spin = out.animation("coinSpin", 0.11, [face.outlined() for face in COIN])
    out.profile("Coin", {"radius": 0.3, "serializable": True}, sprite=spin["frames"][0], animations=[spin],
                sounds={"coinSound": out.sound("sounds/items/coin.wav", chime("B5 E6 - - -", 0.055), -4)})

    roll = out.animation("powerUpSpin", 0.09, [power_up(turn) for turn in (0, *range(8))])
    out.profile("RandomPowerUp", {}, sprite=roll["frames"][0], animations=[roll])


def make_equipment(out):
    spin = out.animation("keySpin", 0.12, [face.outlined() for face in KEY + [KEY[0].mirrored()] + KEY[:0:-1]])
    out.profile("Key", {"name": "Key", "radius": 0.35, "equipable": True, "serializable": True},
                sprite=spin["frames"][0], animations=[spin])
    out.profile("NightVisionGlasses", WORN | {"name": "Night vision"},
                sprite=out.frame("nightVisionGlasses.png", GOGGLES.outlined()))
    out.profile("OxygenHelmet", WORN | {"name": "Oxygen helmet", "offsetY": 0.25},
                sprite=out.frame("oxygenHelmet.png", helmet()))
    out.profile("JetPack", WORN | {"name": "Jet pack", "offsetX": -0.28}, sprite=out.frame("jetPack.png", JET_PACK.outlined()))
    out.picture("gameObjects/weapons/streak.png", computed(16, 16, lambda x, y: (1, 1, 1, (1 - x * x) * 0.8)))


def make_shield(out):
    out.frame("shieldSpark.png", glow(32, "c", 1.5).add(glow(16, "w", 0.7), 8, 8))
    hum = (tone("saw", 110, 1).lowpass(500) + tone("sine", 222, 1) * 0.5).tremolo(5, 0.4)
    zap = (tone("square", (1400, 200), 0.14, vibrato=(70, 5)) + noise(0.14).highpass(2000)).decay()
    sounds = {"shieldSound": out.sound("sounds/items/shieldHum.wav", hum, -4, loop=True),
              "shieldHit": out.sound("sounds/items/shieldHit.wav", zap)}
    out.profile("Shield", WORN | {"name": "Shield", "radius": 1.0, "damage": 20, "lifetime": 20.0},
                sprite=out.frame("shieldItem.png", SHIELD.outlined()), sounds=sounds)


def make(out):
    for translations in TEXTS:
        out.text(translations[0], *translations)
    make_consumables(out)
    make_equipment(out)
    make_shield(out)
