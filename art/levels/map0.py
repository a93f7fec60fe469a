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
#                              c            c        c     c                 c#.............#   c  #################################
#                       c    c   c             f K p        i T  n            #.............#      #################################
#             cc           fi     p T      c #########     #########         c#.............#      #################################
#            ====     c   c###   ######      #.......#     #########          #.............%      #################################
#            |c | c  n    #..#   #....#      #.......#     ##.......          #....c.c.c.c..%      #################################
# T P pf a S |  |f #### T #..# n #....#   q  #.......#  n  ##.Hccc..  fp d v  ##################J###################################
####################################################################################################################################
####################################################################################################################################
####################################################################################################################################
####################################################################################################################################
"""
TITLE = ("The Silent Shrine", "Le sanctuaire muet", "Il santuario muto", "Der stille Schrein", "El santuario mudo",
         "Умолкшее святилище", "고요한 신전", "静まる社", "寂靜的神社", "寂静的神社")
ERRAND = [
    ("Sensei", "Brass machines stole our storm. Bring it back! (X: next)",
     "Des machines de laiton ont volé notre tempête. Ramène-la ! (Touche X)",
     "Macchine d'ottone ci hanno rubato la tempesta. Riportala! (Premi X)",
     "Messingmaschinen stahlen unseren Sturm. Hol ihn zurück! (Drücke X)",
     "Máquinas de latón robaron nuestra tormenta. ¡Tráela! (Pulsa X)",
     "Латунные машины украли нашу бурю. Верни её! (Нажми X)",
     "황동 기계들이 우리 폭풍을 훔쳐 갔다. 되찾아 오너라! (X 키)",
     "真鍮の機械が社の嵐を盗んだ。取り戻すのじゃ！（Xキー）",
     "黃銅機器偷走了我們的風暴。把它帶回來！（按 X）",
     "黄铜机器偷走了我们的风暴。把它带回来！（按 X）"),
    ("Sensei", "Arrows or A/D run. Space jumps, higher if held.", "Flèches : courir. Espace : sauter, plus haut si tu tiens.",
     "Frecce: correre. Spazio: saltare, più in alto se lo tieni.", "Pfeile: laufen. Leertaste: springen, gehalten höher.",
     "Flechas: correr. Espacio: saltar, más alto si lo mantienes.", "Стрелки: бег. Пробел: прыжок, выше, если держать.",
     "방향키로 달리고 스페이스로 뛴다. 길게 누르면 더 높이.", "矢印で走り、スペースで跳ぶ。長押しで高く跳べる。",
     "方向鍵奔跑，空白鍵跳躍，按久跳更高。", "方向键奔跑，空格键跳跃，按久跳更高。"),
]
WALL_JUMP = ("Ninja", "I push against the cliff to cling, then jump off it.",
             "Je pousse contre la falaise pour m'y tenir, puis je saute.",
             "Spingo contro la rupe per aggrapparmi, poi salto.",
             "Gegen die Felswand drücken, um zu haften, dann springen.",
             "Empujo contra el acantilado para agarrarme, y salto.",
             "Прижмусь к скале, чтобы зацепиться, и прыгну.",
             "절벽 쪽으로 밀어 매달린 뒤 뛰어오르자.",
             "崖に向かって押して張りつき、そこから跳ぶ。",
             "朝懸崖推就能攀住，再從上面跳起。",
             "朝悬崖推就能攀住，再从上面跳起。")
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
    level.talk("d", WALL_JUMP)
    level.talk("e", DOOR)
    level.put("Trampoline", "J")
    level.secret((66, 4, 1, 2), (61, 4, 6, 2))
    for profile, mark in (("Tree", "T"), ("Flowers", "f"), ("Fern", "n"), ("Plant", "p"), ("Bird", "i")):
        level.put(profile, mark)
    # Painted boards show the double jump before a block too high for one jump, and the wall jump at the foot of the cliff.
    level.put("JumpTwiceSign", "q", size=(1, 3))
    level.put("WallJumpSign", "v", size=(1, 3))
    level.light("L")
    # Each room's floor lies two metres under its lowest path: less ground in the picture, and the coins over the first
    # platform clear the opening conversation's box.
    level.room((0, 2, 98, 28))
    level.room((91, 16, 40, 14))
    level.write(out)
