"""Up the fortress's towers with a jet pack, from one landing to the next."""

from mapmaker import CampaignLevel

GRID = r"""
#                                                              #
#                                                              #
#                                                              #
#                                                              #
#                                                              #
#                                                              #
#                                                         L    #
#                                                 c            #
#                                                              #
#                                              c            E  #
#                                                     ##########
#                                                     ##########
#                                                     ##########
#                                  c       t          ##########
#                                     #######         ##########
#                                     #######         ##########
#                               c                     ##########
#                                                     .........#
#                        L                            .........#
#                                                     ......n.H#
#                              c                      ##########
#                      H K                            ##########
#                   #########                         ##########
#########           #########                        z##########
#........           #########      c                  ##########
#...L....                                             ##########
#.H....R.                                             ##########
#.ccccc..                              c              ##########
#########                         ===                 ##########
#########                                             ##########
#                                            L        ##########
#                                        c            ##########
#                                                     ##########
#                        1     s 2           K H      ##########
#                                     c   ########    ##########
#                                         ########    ##########
#                                         ########    ##########
#                                                     ##########
#                                 c                   ##########
#                                                     ##########
#                             c                       ##########
#                      L         ===                  ##########
#                                                     ##########
#                                                     ##########
#                      K H                            ##########
#                 c ########                          ##########
#                   ########                          ##########
#                   ########                          ##########
#                 c ########                          ##########
#                   ########                          ##########
#                   ########                          ##########
#                 c ########                          ##########
#       L           ########                          ##########
#                   ########                          ##########
#                   ########                          ##########
#  P   a  T  J      ########^^^^^^^^^^^^^^^^^^^^^^^^^^##########
################################################################
################################################################
################################################################
################################################################
"""
TITLE = ("The Towers", "Les tours", "Le torri", "Die Türme", "Las torres", "Башни", "탑", "高楼", "高塔", "高塔")
JET_PACK = ("Tinkerer", "My jet pack! Hold jump to fly. It lasts three seconds: land and rest.",
            "Mon réacteur ! Tiens le saut pour voler, trois secondes. Puis repos.",
            "Il mio jetpack! Tieni il salto per volare, tre secondi. Poi riposa.",
            "Mein Jetpack! Sprung halten zum Fliegen, drei Sekunden. Dann rasten.",
            "¡Mi mochila! Mantén el salto para volar tres segundos. Luego descansa.",
            "Мой ранец! Держи прыжок и летишь три секунды. Потом отдыхай.",
            "내 제트팩이야! 점프를 누르면 3초 동안 날아. 그다음엔 쉬어.",
            "私のジェットパック！ジャンプ長押しで三秒飛べるわ。着地して休んで。",
            "我的噴射背包！按住跳躍可飛三秒，落地後歇一下。",
            "我的喷气背包！按住跳跃可飞三秒，落地后歇一下。")


def make(out):
    level = CampaignLevel(13, "fortress", GRID, TITLE, weather="wind", levelZoom=0.7)
    level.person("Tinkerer", "T")
    level.talk("a", JET_PACK)
    level.put("Trigger", "J", size=(1, 12), script="lendJetPack")
    level.put("RadialSaw", "s", waypoints=level.waypoints("12"))
    level.put("LaserBeam", "z", angle=180, delay=3, duration=1)
    level.put("Cannon", "n")
    level.put("TripleCannon", "t")
    level.put("Respawner", "R", objectTypeToCreate="RandomPowerUp", delay=10)
    level.light("L", reach=4.9)
    level.room()
    level.write(out)
