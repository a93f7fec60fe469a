"""The mine's lava lakes, and a shaft to be climbed before it fills, its upper ledges crumbling underfoot."""

from mapmaker import CampaignLevel

GRID = r"""
##############################################################################################################
##############################################################################################################
#####################################################################################.......#................#
#####################################################################################.......#............L...#
#####################################################################################.......#................#
#####################################################################################.......#................#
#####################################################################################.......#.....c....K..E..#
#####################################################################################.......#........#########
#####################################################################################.......#....----#.......#
#####################################################################################.......#.c.L....#.......#
#####################################################################################.......#........#.......#
#####################################################################################.......#uuuu....#.......#
#####################################################################################.......#.....c..#.......#
#####################################################################################.......#........#.......#
#####################################################################################.......#....uuuu#.......#
#####################################################################################.......#.c......#.......#
#                                 #####                           #.#     #.....#    .......#........#.......#
#                                 #####                           #.#     #.....#    .......#uuuu....#########
#                   L             %...#         L                 #.#     #.....#    .......#...L.c..%.c.c.c.#
#                                c%ccc#                           #.#     #.....#    .......#....H...%c.c.c..#
#                                 #####                           #.#     #.....#    .......#....----#########
#                 c    c          .....    c    c    c            #.#     #.....#    .......#.c......#.......#
#         c c   c    c    c   c c ..K..  c    c    c    c    c    #.#     #.....#    .......#........#.......#
#        ----  uuu  uuu  --- -----##### uuu  uuu  uuu  ---  ---   #.#     #.....#           #----....#.......#
#                                 #####                           #.#     #.....#           #.....c..#.......#
#                                 #####                           #.#     #.....#           #........#.......#
#    ----                         #####                           #.#     #.....#           #....----#.......#
#                              L  #####                           #.#     #.....#           #.c.L....#.......#
#                                 ....#                           #.#     #.....#           #........#.......#
#---                              Sccc#                           ###     #######           #----....#.......#
#     L                       ====#####                      L          L #  z  #     L     #.....c..#.......#
#                                         c c       c c                                     .........#.......#
#  ----         c c c c c                                          h                        .....----#.......#
#                                       c     c H c     c                                   .........#.......#
#  P    C   H                  K             =======        K                           K   ...!.....#########
############# pppl     l    ############  l           l  ####################################=======##########
#############~~~~~~~~~~~~~~~############~~~~~~~~~~~~~~~~~#..................................#RRRRRRR##########
#############~~~~~~~~~~~~~~~############~~F~~~~~~~~~~~F~~####################################RRRRRRR##########
##############################################################################################################
##############################################################################################################
"""
TITLE = ("The Rising Fire", "Le feu qui monte", "Il fuoco che sale", "Das steigende Feuer", "El fuego que sube",
         "Огонь поднимается", "차오르는 불", "せり上がる炎", "上漲的烈焰", "上涨的烈焰")
GRENADES = ("Grenades break stone, and ninjas. Stand well back.", "Les grenades brisent la pierre, et les ninjas. Recule.",
            "Le granate rompono la pietra, e i ninja. Stai lontano.", "Granaten sprengen Stein, und Ninjas. Abstand halten.",
            "Las granadas rompen piedra, y ninjas. Apártate bien.", "Гранаты крушат камень. И ниндзя. Держись подальше.",
            "유탄은 바위도 닌자도 부순다. 멀리 떨어질 것.", "擲弾は岩も忍者も砕く。よく離れること。", "榴彈能炸碎石頭，也能炸碎忍者。站遠點。",
            "榴弹能炸碎石头，也能炸碎忍者。站远点。")

# Hollows behind a face of false rock, each (face, panel): one in the pillar over the first lake, reached from the
# platforms beside it by a jump for the coin at its face, and one beside the shaft, for a player who dares to stop while
# the lava climbs. A panel reaches half a metre into the rock round its hollow, over the rim that the rock draws there.
HOLLOWS = (((34, 20, 1, 2), (34.5, 19.5, 4, 3)), ((101, 20, 1, 2), (101.5, 19.5, 8, 3)))
FLOOD_SIGN = (85, 5)  # before the last checkpoint, where the shaft comes into view
# The second lake's fireballs leap 12 m, to two metres under the high road: from its platforms, where the lava is out
# of sight, they show what lies below.
FIREBALL_SPEED = 15.5
# The cave's view reaches into the foot of the shaft, so that on the way to the last checkpoint the camera still centres
# on him, clear of the touch buttons, and shows the shaft's mouth; the shaft's own view takes over as he walks in.
CAVE_RIGHT = 95


def make(out):
    level = CampaignLevel(4, "caves", GRID, TITLE)
    level.chest("C", "GrenadeLauncherWeapon", GRENADES)
    level.lava("~", "l")
    level.fill("MovablePlatform", "p", waypoints=level.waypoints((14, 4), (26, 4), pauseDuration=1))
    level.put("FireBall", "F", speed=FIREBALL_SPEED, delay=2)
    level.put("StoneBlock", "S", size=(1, 1.9))
    level.put("Hammer", "h", shift=(0, -0.3))
    # The spike block hangs in a niche under a hanging pillar: its walls keep the block's dart along its row short, so
    # that it waits over the floor for him to pass under it instead of flying off as he drops from the high road.
    level.put("SpikeBlock", "z")

    level.fill("Lava", "R", name="flood", serializable=False)
    level.put("Trigger", "!", size=(1, 27), script="flood")
    for face, panel in HOLLOWS:
        level.secret(face, panel)
    # A painted board before the shaft shows what the trigger in it starts: lava that climbs after him.
    level.put("FloodSign", FLOOD_SIGN, size=(1, 3))
    level.fill("OneSidedPlatform", "-")
    level.fill("CrumblingPlatform", "u")
    level.light("L", reach=8, maxBrightness=0.6)
    # The floors stand two rows above the rooms' bottom edges, so the lava and the vault fill the picture; the pillars
    # and the floor past the second lake are shells of rock round the cave's wall, and the shaft ends over its roof.
    level.room((0, 3, CAVE_RIGHT, 21))
    level.room((84, 3, 26, 36))
    level.write(out)
