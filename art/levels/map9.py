"""The Professor's production line, walked from the wrong end: under the presses or along the catwalk that carries them,
then up onto a saw bed past a saw that rises and falls before its face, over the saw that sweeps its top, and from its
far end either up onto the lab's roof or down under the lab's lasers; then a loading dock. From it he drops into a pit
of guards, onto a belt that runs back at him, or leaps up onto the high gantry that passes over them; either way he
climbs out past a slime onto the far dock, where the health is, and down into the exit bay."""

from mapmaker import CampaignLevel

GRID = r"""
############################################################################################################################################
############################################################################################################################################
###############################################                                                                                            #
###############################################                                                                                            #
###############################################                                                                                            #
###############################################                                                                                            #
###############################################                                                                                            #
#...........................................L..                                                                                            #
#.......L.....................L................                                                                    L                       #
#..............................................                                                                                            #
#......................................########                                                                                            #
#................c.c.c.c.c.c.c.c.c.c.c.%%%%%%%%      2   L              c c c c                                                            #
#.........=====================..==============            c c c      ===========                          c c c c c c c  RR      =========#
#....L.................||...||...||.......L....                       ..z....Z...      L           ====================== RR      .........#
#......c...............==...==...==............         c 3  S  4     .....L.....               K                             H   ....L....#
#.....===..............MM.L.NN...OO....c.......        #==========#   ...........          #######                          ######.........#
#..........c.c.c.c.....MM...NN...OO............      1 #..........#   ...........          #.....#                          #....#.........#
#..P..a.............H..MM.c.NN.c.OO.cc.........  K   s #..........#   ....cc..H....     C###.....#      g  ##     d    ##  g#....#.....E...#
##########>>>>>>>>##########################################################################.....#<<<<<<#####################....###########
############################################################################################################################################
"""
TITLE = ("The Assembly Line", "La chaîne de montage", "La catena di montaggio", "Das Fließband", "La cadena de montaje",
         "Конвейер", "조립 라인", "組立ライン", "裝配線", "装配线")
RHYTHM = ("Ninja", "A beetle factory. Each machine keeps a beat: watch first, then run.",
          "L'usine à scarabées. Chaque machine a son rythme : observer, puis courir.",
          "La fabbrica degli scarabei. Ogni macchina ha un ritmo: guarda, poi corri.",
          "Die Käferfabrik. Jede Maschine hat ihren Takt: erst schauen, dann laufen.",
          "Aquí nacen los escarabajos. Cada máquina tiene ritmo: mira, luego corre.",
          "Здесь делают жуков. У каждой машины свой такт: смотри, потом беги.",
          "딱정벌레 공장이군. 기계마다 박자가 있다. 보고 나서 달리자.",
          "虫の工場か。機械には拍子がある。見てから走ろう。",
          "這裡是甲蟲工廠。每台機器都有節奏：先看，再跑。",
          "这里是甲虫工厂。每台机器都有节奏：先看，再跑。")

PRESS_ROOM_TOP = 15  # metres: two rows of its roof, most of them under the HUD
LIFT_SAW_SPEED = 1.4  # m/s: slow enough that a jump onto the bench behind it as it rises may leave in a span of 2.5 s


def make(out):
    level = CampaignLevel(9, "factory", GRID, TITLE)
    level.talk("a", RHYTHM)
    level.fill("ConveyorBelt", ">")
    level.fill("ConveyorBelt", "<", speed=-2.5)
    for mark, head_start in zip("MNO", (0.8, 0.4, 0)):
        level.fill("Masher", mark, delay=1.2, initialTime=head_start)
    level.put("RadialSaw", "s", name="liftSaw", waypoints=level.waypoints("12"), speed=LIFT_SAW_SPEED)
    level.put("RadialSaw", "S", name="floorSaw", waypoints=level.waypoints("34"))
    level.put("LaserBeam", "z", angle=270, delay=1.8, duration=1)
    level.put("LaserBeam", "Z", angle=270, delay=1.8, duration=1, initialTime=1.4)
    level.chest("C", "Shield")
    level.put("GreenBall", "g", flipped=1)
    level.put("ShieldSoldier", "d", flipped=1)
    level.fill("Respawner", "R", objectTypeToCreate="SimplePatroller", delay=6)
    level.light("L", reach=8, maxBrightness=0.6)
    # The store over the presses is all false wall, so what it holds stays hidden until he walks in.
    level.put("Coin", [(x, 8) for x in range(40, 46)])
    # The press room's roof hangs low over the catwalk, so that climbing shows machines and not bare brick.
    level.room((0, 0, 47, PRESS_ROOM_TOP))
    level.room((47, 0, 93, 19))
    level.write(out)
