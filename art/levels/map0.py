"""The shrine and the bamboo below it, where the ninja learns to run, jump and climb."""

from mapmaker import CampaignLevel

GRID = r"""
#                                                                                                                                  #
#                                                                                                                                  #
#                                                                                                                                  #
#                                                                                                                                  #
#                                                                                                                     ##############
#                                                                                                                   ##.............#
#                                                                                                                   ##.............#
#                                                                                           =========        cc      ..............#
#                                                                                           |       |       ====     ....L......L..#
#                                                                                           |      c|       |  |     ..............#
#                                                                                           |       |       |  |     ..............#
#                                                                                           |    c  |   K f |  | T   ...e.....E....#
#                                                                                           |      #################################
#                                                                                           |      #...............................#
#                                                                                           |   c  #...............................#
#                                                                                           |      #...............................#
#                                                                            c   T n K   i  |      #################################
#                                                      c c                    ###############   c  #################################
#                                                                            c#.............#      #################################
#                                                                             #.............#      #################################
#             cc               c            c        c     c                 c#.............#   c  #################################
#            ====       c    c   c             f K p        i T  n            #.............#      #################################
#            |  |          fi     p T      c #########     #########         c#.............#      #################################
#            |  |     c   c###   ######      #.......#     #########          #.............%      #################################
#            |c | c  n    #..#   #....#      #.......#     ##.......          #....c.c.c.c..%      #################################
# T P pf a S |  |f #### T #..# n #....#  b   #.......#  n  ##.Hccc..  f  d p  ##################J###################################
####################################################################################################################################
####################################################################################################################################
####################################################################################################################################
####################################################################################################################################
"""
TITLE = ("The Silent Shrine", "Le sanctuaire muet", "Il santuario muto", "Der stille Schrein", "El santuario mudo",
         "Умолкшее святилище", "고요한 신전", "静まる社", "寂靜的神社", "寂静的神社")
ERRAND = [
    ("Sensei", "Brass machines stole our storm. No storm, no rain. (X: next)",
     "Des machines de laiton ont volé notre tempête : plus de pluie. (Touche X)",
     "Macchine d'ottone ci hanno rubato la tempesta: niente pioggia. (Premi X)",
     "Messingmaschinen stahlen unseren Sturm. Ohne Sturm kein Regen. (Drücke X)",
     "Máquinas de latón robaron nuestra tormenta: no habrá lluvia. (Pulsa X)",
     "Латунные машины украли нашу бурю. Нет бури, нет дождя. (Нажми X)",
     "황동 기계들이 우리 폭풍을 훔쳐 갔다. 폭풍이 없으면 비도 없지. (X 키)",
     "真鍮の機械が社の嵐を盗んだ。嵐なくして雨は降らぬ。（Xキー）",
     "黃銅機器偷走了我們的風暴。沒有風暴就沒有雨。（按 X）",
     "黄铜机器偷走了我们的风暴。没有风暴就没有雨。（按 X）"),
    ("Sensei", "Bring it back. Arrows or A/D run.", "Ramène-la. Flèches : courir.", "Riportala. Frecce: correre.",
     "Hol ihn zurück. Pfeile: laufen.", "Tráela. Flechas: correr.", "Верни её. Стрелки: бег.",
     "되찾아 오너라. 방향키로 달린다.", "取り戻すのじゃ。矢印で走る。", "把它帶回來。方向鍵奔跑。", "把它带回来。方向键奔跑。"),
    ("Sensei", "Space jumps: hold it to go higher.", "Espace : sauter, plus haut si tu tiens.",
     "Spazio: saltare, più in alto se lo tieni.", "Leertaste: springen, gehalten höher.",
     "Espacio: saltar, más alto si lo mantienes.", "Пробел: прыжок, выше, если держать.",
     "스페이스로 뛴다. 길게 누르면 더 높이.", "スペースで跳ぶ。長押しで高く跳べる。", "空白鍵跳躍，按久跳更高。",
     "空格键跳跃，按久跳更高。"),
]
DOUBLE_JUMP = ("Ninja", "Too high for one jump. I will jump again in the air.", "Trop haut pour un saut. Je ressaute en l'air.",
               "Troppo alto per un salto. Salterò di nuovo in aria.", "Zu hoch für einen Sprung. Ich springe in der Luft noch mal.",
               "Muy alto para un salto. Saltaré otra vez en el aire.", "Одного прыжка мало. Прыгну ещё раз в воздухе.",
               "한 번으로는 안 되겠군. 공중에서 한 번 더 뛰자.", "一度では届かない。空中でもう一度跳ぼう。",
               "跳一次不夠高，在空中再跳一次。", "跳一次不够高，在空中再跳一次。")
WALL_JUMP = ("Ninja", "A cliff. I push against it to cling, then jump, and jump again.",
             "Une falaise : je pousse contre elle et je saute, encore et encore.",
             "Una rupe: spingo contro la parete e salto, e salto ancora.",
             "Eine Felswand: dagegen drücken und springen, wieder und wieder.",
             "Un acantilado: empujo contra él y salto, una y otra vez.",
             "Скала. Прижмусь к ней и буду прыгать снова и снова.",
             "절벽이군. 벽 쪽으로 밀어 매달린 뒤 뛰고 또 뛰자.",
             "崖だ。壁に向かって張りつき、跳んで、また跳ぶ。",
             "是懸崖。朝牆壁推就能攀住，然後一跳再跳。",
             "是悬崖。朝墙壁推就能攀住，然后一跳再跳。")
DOOR = ("Ninja", "Oil on the steps: this way. C opens a door, Esc pauses.",
        "De l'huile sur les marches : par ici. C ouvre, Échap met en pause.",
        "Olio sui gradini: di qui. C apre una porta, Esc mette in pausa.",
        "Öl auf den Stufen: hier entlang. C öffnet Türen, Esc pausiert.",
        "Aceite en los escalones: por aquí. C abre puertas, Esc pausa.",
        "Масло на ступенях: сюда. C открывает двери, Esc — пауза.",
        "계단에 기름 자국. 이쪽이다. C로 문을 열고 Esc로 쉰다.",
        "段に油の跡。こっちだ。Cで扉を開け、Escでひと休み。",
        "台階上有油漬，他們往這邊走了。按 C 開門，按 Esc 休息。",
        "台阶上有油渍，他们往这边走了。按 C 开门，按 Esc 休息。")


def make(out):
    level = CampaignLevel(0, "forest", GRID, TITLE)
    level.person("Sensei", "S")
    level.talk("a", *ERRAND)
    level.talk("b", DOUBLE_JUMP)
    level.talk("d", WALL_JUMP)
    level.talk("e", DOOR)
    level.put("Trampoline", "J")
    level.fill("OneShotSensor", (66, 4, 1, 2), linkedTo=level.fill("SecretPanel", (61, 4, 6, 2)))
    for profile, mark in (("Tree", "T"), ("Flowers", "f"), ("Fern", "n"), ("Plant", "p"), ("Bird", "i")):
        level.put(profile, mark)
    level.light("L")
    # Each room's floor lies two metres under its lowest path: less ground in the picture, and the coins over the first
    # platform clear the opening conversation's box.
    level.room((0, 2, 98, 28))
    level.room((91, 16, 40, 14))
    level.write(out)
