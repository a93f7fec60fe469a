"""A river at dusk, crossed by boat, and the lock-up where the tinkerer is held."""

from mapmaker import CampaignLevel

GRID = r"""
#                                                                                                                                                    #
#                                                                                                                                                    #
#                                                                                                                                                    #
#                                                                                                                                                    #
#                                                                                                                                                    #
#                                                                                                                      #################             #
#                                                       2                 3                                            #################             #
#                                                                                                                      .....#..r........             #
#                                                       m                 M                                            ..L..#..r...L....             #
#                c c                                                                                                   .....#..g........        L    #
#                    c                                                                                                 .................             #
#          O   c                              c c c c   1     c c c c c   4     c c c c                                .................             #
#  P   t n        ==     t H  K n a     b                                                     t  K H n  ###   j  n  p  ..u..D.d..T...C..   t  n  E   #
###############        ################                                                    ###########################################################
###############        ################                                                    ###########################################################
###############        ################             h       h                              ###########################################################
###############  s   s ################         s             s                 s          ###########################################################
######################################################################################################################################################
######################################################################################################################################################
######################################################################################################################################################
"""
TITLE = ("The Misty River", "La rivière de brume", "Il fiume di nebbia", "Der Nebelfluss", "El río de niebla",
         "Туманная река", "안개 낀 강", "霧の川", "迷霧之河", "迷雾之河")
SWIM = ("Ninja", "If I fall in, I swim with the arrows, and hold up and jump to climb out.",
        "Si je tombe, je nage avec les flèches ; haut et saut pour sortir de l'eau.",
        "Se cado, nuoto con le frecce; su e salto per uscire dall'acqua.",
        "Falle ich hinein, schwimme ich mit den Pfeilen; oben und Sprung bringt mich heraus.",
        "Si me caigo, nado con las flechas; arriba y salto para salir del agua.",
        "Если упаду, поплыву стрелками; вверх и прыжок, чтобы выбраться.",
        "물에 빠지면 방향키로 헤엄치고, 위와 점프를 눌러 빠져나오자.", "落ちたら矢印で泳ぎ、上とジャンプで水から出る。",
        "要是落水，用方向鍵游泳，按住上和跳躍就能上岸。", "要是落水，用方向键游泳，按住上和跳跃就能上岸。")
BOAT = ("Ninja", "Those fish have teeth. I will take the boat: C climbs in, Space jumps out.",
        "Ces poissons ont des dents. Je prends le bateau : C pour monter, Espace pour sortir.",
        "Quei pesci hanno i denti. Prendo la barca: C per salire, Spazio per scendere.",
        "Die Fische haben Zähne. Ich nehme das Boot: C zum Einsteigen, Leertaste zum Aussteigen.",
        "Esos peces tienen dientes. Iré en barca: C para subir, Espacio para bajar.",
        "Рыбы тут зубастые. Возьму лодку: C сесть, пробел выйти.", "물고기에 이빨이 있군. 배를 타자. C로 타고 스페이스로 내린다.",
        "あの魚には牙がある。舟で行こう。Cで乗り、スペースで降りる。", "那些魚有利齒。坐船吧：按 C 上船，按空白鍵下船。",
        "那些鱼有利齿。坐船吧：按 C 上船，按空格键下船。")
RESCUE = [
    ("Tinkerer", "Free at last! I was the Professor's apprentice, until I asked what he wanted a storm for.",
     "Enfin libre ! J'étais l'apprentie du Professeur, avant de demander à quoi lui servait une tempête.",
     "Finalmente libera! Ero l'apprendista del Professore, finché ho chiesto a che gli servisse una tempesta.",
     "Endlich frei! Ich war Lehrling des Professors, bis ich fragte, wozu er einen Sturm braucht.",
     "¡Por fin libre! Era la aprendiz del Profesor, hasta que pregunté para qué quería una tormenta.",
     "Свобода! Я была ученицей Профессора, пока не спросила, зачем ему буря.",
     "드디어 자유다! 난 교수의 제자였어. 폭풍을 어디에 쓸 거냐고 묻기 전까지는.",
     "やっと自由！教授の弟子だったの。嵐を何に使うのか聞くまではね。",
     "終於自由了！我本是教授的學徒，直到我問他要風暴做什麼。", "终于自由了！我本是教授的学徒，直到我问他要风暴做什么。"),
    ("Tinkerer", "His carts went into the old mine. Open my chest; swap weapons in the inventory, under Esc.",
     "Ses chariots sont entrés dans la vieille mine. Prends mon coffre ; change d'arme dans l'inventaire (Échap).",
     "I suoi carri sono entrati nella vecchia miniera. Apri il mio baule; cambia arma nell'inventario (Esc).",
     "Seine Karren fuhren in die alte Mine. Öffne meine Truhe; Waffen wechselst du im Inventar (Esc).",
     "Sus carros entraron en la vieja mina. Abre mi cofre; cambia de arma en el inventario (Esc).",
     "Его повозки ушли в старую шахту. Загляни в мой сундук; оружие меняют в инвентаре (Esc).",
     "수레는 옛 광산으로 갔어. 내 상자를 열어 봐. 소지품 창(Esc)에서 무기를 바꿀 수 있어.",
     "荷車は古い鉱山へ向かったわ。私の箱を開けて。持ち物（Esc）で武器を替えられるの。",
     "他的車隊進了舊礦坑。箱子裡的東西給你；在物品欄（Esc）可換武器。", "他的车队进了旧矿坑。箱子里的东西给你；在物品栏（Esc）可换武器。"),
]


def make(out):
    level = CampaignLevel(2, "forest", GRID, TITLE, weather="fog", ambientColor=(0.62, 0.52, 0.6))
    level.fill("Water", (15, 3, 8, 3))
    level.fill("Water", (39, 3, 52, 4))
    level.effect("WaterReflection", (39, 3, 52, 4))
    level.put("OxygenHelmet", "O", name="Oxygen helmet", serializable=True)
    level.talk((8, 7), SWIM)
    level.talk("a", BOAT)
    level.put("Boat", "b", serializable=False)
    level.put("Fish", "h")
    level.put("Mine", "m", waypoints=level.waypoints("12"), serializable=False)
    level.put("Mine", "M", waypoints=level.waypoints("34"), serializable=False)
    level.put("JumperEnemy", "j")
    level.put("SimplePatroller", "p")

    level.put("Button", "u", linkedTo=level.put("InternalDoor", "D", size=(1, 3), activated=False))
    level.put("Cage", "g", linkedTo=level.fill("Rope", "r"))
    level.person("Tinkerer", "T")
    level.talk("d", *RESCUE)
    level.chest("C", "DoublePistolWeapon")

    for profile, mark in (("Tree", "t"), ("Fern", "n"), ("Seaweed", "s")):
        level.put(profile, mark)
    for area in ((2, 8, 12, 4), (24, 8, 14, 4), (92, 8, 24, 4), (136, 8, 12, 4)):
        level.effect("Fireflies", area)
    level.light("L")
    level.room((0, 2, 150, 18))
    level.write(out)
