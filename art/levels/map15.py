"""Three flights in a stolen saucer, over a moat of molten brass to the Professor's keep, with vaults under the floors."""

from mapmaker import CampaignLevel

GRID = r"""
======================================================================================================================================================
#                                     ########                                                                ##########################     #########
#                                     #......#                                                                #........................#     #.......#
#                                     #......#                                                                #........................#     #.......#
#                                     #......#                                                                #........................#     #.......#
#                                     #......#                                                                #........................#     #.......#
#                                     #......#                                  A                             #........................#     #.......#
#           icci                      #......#                              cHcc            A    A            #........................#     #.......#
#           =====                     #......#                              ====                   A          #..##############....#####     #.......#
#                                     #......#               i  i                  i  i                       #..#.....#......#....#....     #.......#
#                                     #......#               ====             c    ====                       #..#.....#......######....     #.......#
#                     c  c            #......#                            c        c                          #..#.L...#######..z....L..     #.......#
#                  c        c         #......#                    c   c                 c   H                 ####..........L...........     #########
#                     b               #......#                 c             t X                              .......c...3..c.....c.....     ........#
#                c   ####             #......#                             ######            c                ..2....#................c.     ........#
#                    #..#             ########              c     t n      #....#      n  t          L        ..s....#..................     ..L.....#
#    L         c     #..#             ##......                  ######     #....#     ######                  .......#...m....######....     ........#
#                    #..#     ###BBBBB##......      L           #....#     #....#     #....#                  c.1....#...4....#....#....     ........#
# c P  T H U         #..#     #..........L....                  #....#     #....#     #....#           U   K  .......#........#....#....   H ....E...#
#%%%###########      #..#     #....c.........c                  #....#     #....#     #....#    ############  ########################################
#%%%###########      #..#     #.........H.c...         U K      #....#     #....#     #....#    #..........#  #..........#.........#.........#.......#
#.............#      #..#     #....c...c......#############     #....#     #....#     #....#    #..........#  #..........#.........#.........#.......#
###.....L.....#      #..#     #...............#...........#     #....#     #....#     #....#    #..........#  #.....L....#.........#....L....#.......#
###...........#      #..#     #...............#...........#     #....#     #....#     #....#    #..........#  #..........#.........#.........#.......#
####..........#      #..#     #################...........#     #....#     #....#     #....#    #..........#  #..........#.........#.........#.......#
####.c.c.c.c..#      #..#     #...............#...........#     #....#     #....#     #....#    #..........#  #..........#.........#.........#.......#
###############~~~~~~####~~~~~#...............#...........#~~~~~######~~~~~######~~~~~######~~~~#..........#~~#..........#.........#.........#.......#
###############~~~~~~####~~~~~#############################~~~~~######~~~~~######~~~~~######~~~~############~~########################################
######################################################################################################################################################
######################################################################################################################################################
"""
ROOM_BOTTOM = 2
SAW_SPEED = 2  # metres a second
SAW_PAUSE = 1.5  # seconds, counted on reaching the top of its swing and again on turning there: it rests 3 s
TITLE = ("The Molten Moat", "Les douves ardentes", "Il fossato ardente", "Der Glutgraben",
         "El foso ardiente", "Огненный ров", "끓는 해자", "灼熱の堀", "熔銅護城河", "熔铜护城河")
TALK = [
    ("Tinkerer", "I borrowed three saucers. C climbs in, jump climbs out.",
     "J'ai emprunté trois soucoupes. C pour monter, saut pour descendre.",
     "Ho preso tre dischi volanti. C per salire, salto per scendere.",
     "Drei Untertassen, geliehen. C steigt ein, Sprung steigt aus.",
     "Tomé prestados tres platillos. Sube con C y baja saltando.",
     "Я одолжила три тарелки. Садись клавишей C, выходи прыжком.",
     "비행접시 셋을 빌려 왔어. C로 타고, 점프로 내려.",
     "円盤を三機借りたわ。Cで乗って、ジャンプで降りるの。",
     "我借了三架飛碟。按 C 上去，跳躍下來。",
     "我借了三架飞碟。按 C 上去，跳跃下来。"),
    ("Tinkerer", "The beam fires straight down and breaks bricks. Stay high!",
     "Le rayon tire droit vers le bas et brise les briques. Reste haut !",
     "Il raggio spara dritto in basso e rompe i mattoni. Resta in alto!",
     "Der Strahl schießt nach unten und sprengt Ziegel. Bleib hoch!",
     "El rayo dispara hacia abajo y rompe ladrillos. ¡Mantente alto!",
     "Луч бьёт вниз и крушит кирпичи. Держись повыше над целью!",
     "광선은 바로 아래로 나가고 벽돌도 부숴. 높이 떠 있어!",
     "光線は真下に出て、レンガも壊すわ。高く飛んでね！",
     "光束朝正下方發射，能打碎磚塊。飛高一點！",
     "光束朝正下方发射，能打碎砖块。飞高一点！"),
]


def make(out):
    level = CampaignLevel(15, "fortress", GRID, TITLE, levelZoom=0.7, weather="clouds")
    level.person("Tinkerer", "T")
    level.talk((5, 11), *TALK)
    # Every pad has a saucer again after a load, so a lost one never strands the player.
    level.put("Ufo", "U", shift=(0, 0.2), serializable=False)
    level.lava("~", [(x, 4) for x in (18, 27, 61, 72, 83, 94)])
    level.put("SimplePatroller", "b")
    # The middle tower of the moat stands in the flight, its cannon beside a crate that the beam sets off. The towers
    # either side rise to a few metres under the flight, so that their cannons are in view, clear of the touch
    # controls, as he passes over them.
    level.put("TripleCannon", "t")
    level.put("Cannon", "n")
    # The alien saucers cross the second flight a few metres over it, low enough to be seen clear of the HUD from it.
    level.put("AlienUfo", "A", flipped=1)
    # The saw rides under a lintel hung from the vault's roof, low enough to be seen clear of the HUD from the pad,
    # and rests at the top of its swing long enough for a saucer waiting at the pad's end to pass under it.
    saw_path = level.waypoints("1") + level.waypoints("2", pauseDuration=SAW_PAUSE)
    level.put("RadialSaw", "s", waypoints=saw_path, speed=SAW_SPEED)
    # The mine rises to just under the roof hung over its shaft, so the saucer slips past above it only while it is low.
    level.put("Mine", "m", waypoints=level.waypoints("34"))
    level.put("LaserBeam", "z", angle=270, delay=2.5, duration=1)
    # Gulls on the scaffolds in the upper air scatter as a saucer passes.
    level.put("Bird", "i")
    # The coins in the cellar under the start lie in the shadow of its floor until he drops in through the false wall.
    level.secret((1, 8, 3, 1), (4, 4, 10, 1))
    level.light("L", reach=4.9)
    # The room ends on the moat's bed, two rows under the vaults' floors.
    level.room((0, ROOM_BOTTOM, 150, 30 - ROOM_BOTTOM))
    level.write(out)
