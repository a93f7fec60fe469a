"""A river at dusk, crossed by boat, and the lock-up where the tinkerer is held."""

from mapmaker import CampaignLevel

GRID = r"""
#                                                                                                                                                    #
#                                                                                                                                                    #
#                                                                                                                                                    #
#                                                                                                                                                    #
#                                                                                                                                                    #
#                                                                                                                                                    #
#                                                                                                                                                    #
#                                                                                                                                                    #
#                                                                                                                                                    #
#                                                                                                                                                    #
#                                                                                                                                                    #
#                                                                                                                                                    #
#                                                                                                                                                    #
#                                                                                                                                  %%%%              #
#                                                                                                                                 c%%%%              #
#                                                                                                                      #########  ######             #
#                                                                                                                      .....#..r........             #
#                                  ccc                  2                 3        5                        c ==  ==   .....#..r........             #
#                                  ===                                                                     ==  |   |   ..L..#..r...L....             #
#                c c                 |                  m     i ccc i     M        N                     c |   |   |   .....#..g........        L    #
#                    c         ==    |                        =======                                   == |   |   |   .................             #
#          O   c               |     |        c c c c   1     c|c c|c c   4     c c6c c                  | |   |   |   .................             #
#    P t n  H     ==     t     |n    |K b                      |   |                       H  t  n    K  | |  j| n |p  ..u..D....Td..C..   t  n  E   #
###############   ccc  ################                        |   |                       ###########################################################
###############  s   s ################                        |   |                       ###########################################################
#######################################             h       h  |   |                       ###########################################################
#######################################         s             s|   |            s          ###########################################################
######################################################################################################################################################
######################################################################################################################################################
######################################################################################################################################################
"""
TITLE = ("The Misty River", "La rivière de brume", "Il fiume di nebbia", "Der Nebelfluss", "El río de niebla",
         "Туманная река", "안개 낀 강", "霧の川", "迷霧之河", "迷雾之河")
SWIM = ("Ninja", "If I fall in, I swim with the arrows, and climb out with up and jump.",
        "Si je tombe, je nage avec les flèches ; haut et saut pour sortir.",
        "Se cado, nuoto con le frecce; su e salto per uscire dall'acqua.",
        "Im Wasser schwimme ich mit den Pfeilen; oben und Sprung: heraus.",
        "Si me caigo, nado con las flechas; arriba y salto para salir del agua.",
        "Если упаду, поплыву стрелками; вверх и прыжок, чтобы выбраться.",
        "물에 빠지면 방향키로 헤엄치고, 위와 점프를 눌러 빠져나오자.",
        "落ちたら矢印で泳ぎ、上とジャンプで水から出る。",
        "要是落水，用方向鍵游泳，按住上和跳躍就能上岸。",
        "要是落水，用方向键游泳，按住上和跳跃就能上岸。")
BOAT = ("Ninja", "Those fish bite. I will take the boat: C gets in, Space jumps out.",
        "Ces poissons mordent. Je prends le bateau : C monter, Espace sortir.",
        "Pesci che mordono. Prendo la barca: C sale, Spazio scende.",
        "Die Fische beißen. Ich nehme das Boot: C steigt ein, Leertaste aus.",
        "Esos peces muerden. Iré en barca: C para subir, Espacio para bajar.",
        "Рыбы тут зубастые. Возьму лодку: C сесть, пробел выйти.",
        "물고기에 이빨이 있군. 배를 타자. C로 타고 스페이스로 내린다.",
        "あの魚には牙がある。舟で行こう。Cで乗り、スペースで降りる。",
        "那些魚有利齒。坐船吧：按 C 上船，按空白鍵下船。",
        "那些鱼有利齿。坐船吧：按 C 上船，按空格键下船。")
RESCUE = [
    ("Tinkerer", "Free! I was the Professor's apprentice, until I asked about the storm.",
     "Libre ! J'étais l'apprentie du Professeur. Puis j'ai parlé de la tempête.",
     "Libera! Ero l'apprendista del Professore, poi chiesi della tempesta.",
     "Frei! Ich war Lehrling des Professors, bis ich nach dem Sturm fragte.",
     "¡Libre! Fui la aprendiz del Profesor hasta que pregunté por la tormenta.",
     "Свобода! Я была ученицей Профессора, пока не спросила про бурю.",
     "드디어 자유다! 폭풍에 대해 묻기 전까진 교수의 제자였어.",
     "やっと自由！教授の弟子だったの。嵐を何に使うのか聞くまではね。",
     "終於自由了！我本是教授的學徒，直到我問他要風暴做什麼。",
     "终于自由了！我本是教授的学徒，直到我问他要风暴做什么。"),
    ("Tinkerer", "His carts went to the old mine. Open my chest; swap weapons under Esc.",
     "Ses chariots vont à la mine. Ouvre mon coffre ; change d'arme via Échap.",
     "I suoi carri sono nella miniera. Apri il baule; cambi arma con Esc.",
     "Seine Karren fuhren in die Mine. Öffne meine Truhe; Waffen unter Esc.",
     "Sus carros fueron a la mina. Abre mi cofre; cambia de arma con Esc.",
     "Его повозки ушли в шахту. Открой мой сундук; оружие меняй через Esc.",
     "수레는 옛 광산으로 갔어. 내 상자를 열어 봐. 무기는 Esc에서 바꿔.",
     "荷車は古い鉱山へ。私の箱を開けて。武器はEscで替えられるわ。",
     "他的車隊進了舊礦坑。打開我的箱子；武器在 Esc 選單裡換。",
     "他的车队进了旧矿坑。打开我的箱子；武器在 Esc 菜单里换。"),
]

# Inside the false wall of the store on the lock-up's roof.
STORE_COINS = [(131, 15), (132, 15), (134, 15)]
STORE_HEALTH = (133, 15)
# From the river on the view is wider than on the first bank: the mines stay under the HUD band at the top of their
# bob, and from the lock-up's floor its roof store shows whole.
FAR_SIDE_ZOOM = 0.65
# The river's room takes in the last metres of the bank, so that the boat talk is held in its view.
RIVER_LEFT, RIVER_RIGHT = 35, 94
BOAT_TALK = (36, 7)


def make(out):
    level = CampaignLevel(2, "forest", GRID, TITLE, weather="fog", ambientColor=(0.62, 0.52, 0.6))
    level.fill("Water", (15, 5, 8, 1.5))
    level.fill("Water", (39, 3, 52, 4))
    level.effect("WaterReflection", (39, 3, 52, 4))
    level.put("OxygenHelmet", "O", name="Oxygen helmet", serializable=True)
    level.talk((8, 7), SWIM)
    # Said on the river's own bank, with the boat and the first mine in view. Its checkpoint stands a step on, by the
    # boat, so that the word it floats comes after the talk's box and never under it.
    level.talk(BOAT_TALK, BOAT)
    level.put("Boat", "b", serializable=False)
    level.put("Fish", "h")
    level.put("Mine", "m", waypoints=level.waypoints("12"), serializable=False)
    level.put("Mine", "M", waypoints=level.waypoints("34"), serializable=False)
    # The last mine rises while the one before it sinks, so that the boat threads between them in time.
    level.put("Mine", "N", waypoints=level.waypoints("56"), serializable=False)
    level.put("JumperEnemy", "j")
    level.put("SimplePatroller", "p")

    level.put("Button", "u", linkedTo=level.put("InternalDoor", "D", size=(1, 3), activated=False))
    level.put("Cage", "g", linkedTo=level.fill("Rope", "r"))
    level.person("Tinkerer", "T")
    level.talk("d", *RESCUE)
    level.chest("C", "DoublePistolWeapon")
    # The store on the roof is false wall all through, so what it holds stays hidden until he walks in; a coin at
    # its door hints at it.
    level.put("Coin", STORE_COINS)
    level.put("HPItem", STORE_HEALTH)

    # Birds rest on the gate of beams beside the coins on its top, and fly off as the boat comes.
    for profile, mark in (("Tree", "t"), ("Fern", "n"), ("Seaweed", "s"), ("Bird", "i")):
        level.put(profile, mark)
    for area in ((2, 8, 12, 4), (24, 8, 14, 4), (92, 8, 24, 4), (136, 8, 12, 4)):
        level.effect("Fireflies", area)
    level.light("L")
    # Each room ends two rows or less under its floor, so the ground under it is a strip, not a third: the first
    # pool is shallow, its bed on the first room's edge, and the lock-up's room ends a row and a half under its floor
    # and one short of the map's edge.
    level.room((0, 5, RIVER_LEFT, 25))
    level.room((RIVER_LEFT, 2, RIVER_RIGHT - RIVER_LEFT, 28), zoom=FAR_SIDE_ZOOM)
    level.room((94, 5.5, 55, 24.5), zoom=FAR_SIDE_ZOOM)
    level.write(out)
