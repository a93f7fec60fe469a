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
JET_PACK = ("Tinkerer", "My jet pack! Hold jump to fly. It is good for three seconds, so rest on every landing.",
            "Mon réacteur ! Maintiens le saut pour voler. Il tient trois secondes : souffle à chaque palier.",
            "Il mio jetpack! Tieni premuto il salto per volare. Dura tre secondi: riposa a ogni ripiano.",
            "Mein Jetpack! Halte Sprung zum Fliegen. Es reicht drei Sekunden, also raste auf jedem Absatz.",
            "¡Mi mochila cohete! Mantén el salto para volar. Dura tres segundos: descansa en cada rellano.",
            "Мой ранец! Держи прыжок, чтобы лететь. Его хватает на три секунды, отдыхай на площадках.",
            "내 제트팩이야! 점프를 누르고 있으면 날아. 3초밖에 못 가니 발판마다 쉬어.",
            "私のジェットパック！ジャンプ長押しで飛べるわ。三秒しかもたないから足場で休んで。",
            "我的噴射背包！按住跳躍就能飛。只能撐三秒，每個平台都要歇一下。", "我的喷气背包！按住跳跃就能飞。只能撑三秒，每个平台都要歇一下。")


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
