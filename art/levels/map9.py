"""The Professor's production line, walked from the wrong end."""

from mapmaker import CampaignLevel

GRID = r"""
############################################################################################################################################
############################################################################################################################################
############################################################################################################################################
############################################################################################################################################
############################################################################################################################################
############################################################################################################################################
###############################################                       ###########                                                 ##########
###############################################                       ###########                                                 ##########
#....................#################.........                       ###########                                                 ##########
#....................#################.........      2   L            ###########                                  L              ##########
#..............L.....#################.........                       ###########                   L                     RR      ##########
#....L...............#################....L....             c c c     ..z....Z...      L                      cccc        RR      .........#
#......................MM...NN...OO............                       .....L.....                             ====                ....L....#
#......................MM.L.NN...OO............           c       c   ...........                                                 .........#
#..........c.c.c.c.....MM...NN...OO............      1                ...........                                                 .........#
#..P..a................MM.c.NN.c.OO.c....H.K...      s    3  S   4    ....cc.....   K H C   ##          g  ##     d    ##     H   .....E...#
##########>>>>>>>>##############################################################################<<<<<<######################################
############################################################################################################################################
############################################################################################################################################
############################################################################################################################################
"""
TITLE = ("The Assembly Line", "La chaîne de montage", "La catena di montaggio", "Das Fließband", "La cadena de montaje",
         "Конвейер", "조립 라인", "組立ライン", "裝配線", "装配线")
RHYTHM = ("Ninja", "So this is where the beetles are born. Every machine keeps a beat: watch first, then run.",
          "C'est donc ici que naissent les scarabées. Chaque machine a son rythme : observer, puis courir.",
          "È qui che nascono gli scarabei. Ogni macchina ha il suo ritmo: prima guardo, poi corro.",
          "Hier kommen also die Käfer her. Jede Maschine hat ihren Takt: erst schauen, dann laufen.",
          "Así que aquí nacen los escarabajos. Cada máquina tiene su ritmo: primero mirar, luego correr.",
          "Вот где рождаются жуки. У каждой машины свой такт: сначала смотреть, потом бежать.",
          "딱정벌레가 여기서 태어나는군. 기계마다 박자가 있다. 먼저 보고, 그다음 달리자.",
          "虫はここで生まれるのか。機械にはそれぞれ拍子がある。見てから走ろう。", "原來甲蟲是在這裡造的。每台機器都有節奏：先看，再跑。",
          "原来甲虫是在这里造的。每台机器都有节奏：先看，再跑。")


def make(out):
    level = CampaignLevel(9, "factory", GRID, TITLE)
    level.talk("a", RHYTHM)
    level.fill("ConveyorBelt", ">")
    level.fill("ConveyorBelt", "<", speed=-2.5)
    for mark, head_start in zip("MNO", (0.8, 0.4, 0)):
        level.fill("Masher", mark, delay=1.2, initialTime=head_start)
    level.put("RadialSaw", "s", name="liftSaw", waypoints=level.waypoints("12"))
    level.put("RadialSaw", "S", name="floorSaw", waypoints=level.waypoints("34"))
    level.put("LaserBeam", "z", angle=270, delay=1.8, duration=1)
    level.put("LaserBeam", "Z", angle=270, delay=1.8, duration=1, initialTime=1.4)
    level.chest("C", "Shield")
    level.put("GreenBall", "g", flipped=1)
    level.put("ShieldSoldier", "d", flipped=1)
    level.fill("Respawner", "R", objectTypeToCreate="SimplePatroller", delay=6)
    level.light("L", reach=8, maxBrightness=0.6)
    level.room((0, 0, 47, 15))
    level.room((47, 0, 93, 16))
    level.write(out)
