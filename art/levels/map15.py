"""Three flights in a stolen saucer, over a moat of molten brass to the Professor's keep."""

from mapmaker import CampaignLevel

GRID = r"""
======================================================================================================================================================
#                                     ########                                                                ##########################     #########
#                                     ########                        cHcc                                    ##########################     #########
#                                     ########                        ====                                    ##########################     #########
#                                     ########                                                   A            ##########################     #########
#                                     ########                                  A                             ##########################     #########
#                                     ########                                                                ##########################     #########
#                                     ########                                              A                 ##########################     #########
#                                     ########                                                     A          ##########################     #########
#                                     ########                                                                ....2...........######....     #########
#                     c  c            ########                                c                               ....s......3....######....     #########
#                  c        c         ########                            c        c                          .......L......L...z....L..     #########
#                                     ########                        c                 c                     ..........................     #########
#                c    b               ########                    c                                           .c.....c......c.....c.....     ........#
#                    ####             ########                 c                             c                ........................c.     ........#
#              c     ####             ########                                                       L        ..........................     ..L.....#
#    L               ####             ##......              c                t X                              ...........m....######....     ........#
#                    ####     ###BBBBB##......      L                      ######                             ....1......4....######....     ........#
#  P   T   U         ####     ###........L....                             ######                  H K  U     ................######....   H ....E...#
###############      ####     ###..c.........c                    t n      ######      n  t     ############  ########################################
###############      ####     ###.........c...    H K  U        ######     ######     ######    ############  ########################################
###############      ####     ###..c...c......#############     ######     ######     ######    ############  ########################################
###############      ####     ###.............#############     ######     ######     ######    ############  ########################################
###############      ####     ###.............#############     ######     ######     ######    ############  ########################################
###############      ####     #############################     ######     ######     ######    ############  ########################################
###############      ####     #############################     ######     ######     ######    ############  ########################################
###############~~~~~~####~~~~~#############################~~~~~######~~~~~######~~~~~######~~~~############~~########################################
###############~~~~~~####~~~~~#############################~~~~~######~~~~~######~~~~~######~~~~############~~########################################
######################################################################################################################################################
######################################################################################################################################################
"""
TITLE = ("The Molten Moat", "Les douves ardentes", "Il fossato ardente", "Der Glutgraben",
         "El foso ardiente", "Огненный ров", "끓는 해자", "灼熱の堀", "熔銅護城河", "熔铜护城河")
TALK = [
    ("Tinkerer", "I borrowed a saucer. Well, three. Climb in with C, and out with jump.",
     "J'ai emprunté une soucoupe. Enfin, trois. Monte avec C, descends en sautant.",
     "Ho preso in prestito un disco volante. Anzi, tre. Sali con C, scendi saltando.",
     "Ich habe eine Untertasse geliehen. Na gut, drei. Einsteigen mit C, aussteigen mit Sprung.",
     "Tomé prestado un platillo. Bueno, tres. Sube con C y baja saltando.",
     "Я одолжила тарелку. Ну, три. Садись клавишей C, выходи прыжком.",
     "비행접시를 하나 빌렸어. 사실은 셋. C로 타고, 점프로 내려.",
     "円盤を一機借りたわ。本当は三機。Cで乗って、ジャンプで降りるの。",
     "我借了一架飛碟。好吧，是三架。按 C 上去，跳躍下來。", "我借了一架飞碟。好吧，是三架。按 C 上去，跳跃下来。"),
    ("Tinkerer", "Its beam fires straight down and breaks bricks. Stay well above whatever you hit!",
     "Son rayon tire vers le bas et brise les briques. Reste bien au-dessus de ta cible !",
     "Il raggio spara in basso e rompe i mattoni. Resta ben sopra il bersaglio!",
     "Ihr Strahl feuert nach unten und sprengt Ziegel. Bleib hoch über deinem Ziel!",
     "Su rayo dispara hacia abajo y rompe ladrillos. ¡Mantente bien alto sobre el blanco!",
     "Луч бьёт вниз и крушит кирпичи. Держись повыше над целью!",
     "광선은 바로 아래로 나가고 벽돌도 부숴. 목표물보다 높이 떠 있어!",
     "光線は真下に出て、レンガも壊すわ。的から十分に離れてね！",
     "光束朝正下方發射，能打碎磚塊。記得飛高一點！", "光束朝正下方发射，能打碎砖块。记得飞高一点！"),
]


def make(out):
    level = CampaignLevel(15, "fortress", GRID, TITLE, levelZoom=0.7, weather="clouds")
    level.person("Tinkerer", "T")
    level.talk((5, 11), *TALK)
    # Every pad has a saucer again after a load, so a lost one never strands the player.
    level.put("Ufo", "U", shift=(0, 0.2), serializable=False)
    level.lava("~", [(x, 4) for x in (18, 27, 61, 72, 83, 94)])
    level.put("SimplePatroller", "b")
    level.put("TripleCannon", "t")
    level.put("Cannon", "n")
    level.put("AlienUfo", "A", flipped=1)
    level.put("RadialSaw", "s", waypoints=level.waypoints("12"), speed=2.5)
    level.put("Mine", "m", waypoints=level.waypoints("34"))
    level.put("LaserBeam", "z", angle=270, delay=2.5, duration=1)
    level.light("L", reach=4.9)
    level.room()
    level.write(out)
