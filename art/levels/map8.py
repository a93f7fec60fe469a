"""The yard before the mountain laboratory, held by the tank: a snowbank with an ice cave; the tank's yard, with a
terrace by the gate behind a parapet that stops the tank's shells, a low bank before the far gate, ledges at both ends
and beams over its tracks to cross above it; and the laboratory over its cellar."""

from mapmaker import CampaignLevel

GRID = r"""
#                         #                      ##                                      #
#                         #                      ##                                      #
#                         #                      ##                                      #
#                         #                      ##                                      #
#                         #                      ##                                      #
#                         #                      ##                                      #
#                         #                      ##                                      #
#            ccc          #                      ##                                      #
#           =====         #                      ##                                      #
#                  c      #                      ##            ###########################
#                 ===     #                      ##            ..........................#
#                         #                      ##            .......L.........L........#
#             c           #       cc  c  cc      ##            ..........................#
#            ===          #      ====   ====     ##            ...v.K..........g.........#
#                         #                      ##          ########################..###
#              C   K      #                      ##          #...........................#
#           ##########   ##====              ====##        ##...............L............#
#           #........#   ..                      ..        #.............................#
#         ###....%%%%%   ..  !+ #                ..      ##..............................#
#  PaT H  ###....%%%%%cc .[######    2    b1  ## ].  H T #.........E....c.c.c....g.......#
##########################################################################################
##########################################################################################
"""
# Inside the false snow of the ice cave, where nothing shows them until he walks in.
CAVE_COINS = [(17, 2), (18, 2), (19, 2), (20, 2)]
# The camera stays low in the arena, so that the tank is in the picture while he crosses the beams over its tracks.
ARENA_VIEW_TOP = 14
# The camera stands further back in the arena: at 4:3 the tank at the end of its track shares the picture with the
# parapet and the low bank, and at 16:9 the arena is seen from gate to gate.
ARENA_ZOOM = 0.6
# The camera stands further back still in the yard, so that from its floor the top beam's coins are seen clear of the
# HUD, as the beams' rows are climbed.
YARD_ZOOM = 0.55
# The yard's and the laboratory's rooms stop short of the walls at the map's ends, which so stay out of the picture.
EDGE_WALL = 1
# The rooms end a row and a half under the floor, so that the ground under it is a strip at the foot of the picture.
ROOM_BOTTOM = 0.5
# The arena's runs down to the foot of the map instead, so that while its tank is shown to him, the bars of the
# cut-scene leave its turret and gun in the picture.
ARENA_BOTTOM = 0
TITLE = ("The Snowplough", "Le chasse-neige", "Lo spazzaneve", "Der Schneepflug", "El quitanieves", "Снегоочиститель",
         "제설차", "除雪車", "鏟雪車", "铲雪车")
PLAN = ("Ninja", "Huge tracks. A wall stops its shells, but not its laser.",
        "Des chenilles énormes. Un mur arrête ses obus, pas son laser.",
        "Cingoli enormi. Un muro ferma i suoi colpi, non il suo laser.",
        "Riesige Ketten. Eine Mauer hält seine Granaten auf, seinen Laser nicht.",
        "Orugas enormes. Un muro para sus obuses, pero no su láser.",
        "Огромная колея. Стена удержит его снаряды, но не лазер.",
        "엄청난 바퀴 자국. 벽은 포탄은 막아도 레이저는 못 막는다.",
        "巨大な轍だ。壁は砲弾を防ぐが、レーザーは防げない。",
        "好大的履帶印。牆擋得住砲彈，擋不住它的雷射。",
        "好大的履带印。墙挡得住炮弹，挡不住它的激光。")


def frame(room, left=0, right=0, top=None, bottom=ROOM_BOTTOM):
    """Narrows a room's view by so many metres at either side, and lets it run from `bottom` up to `top`."""
    x, room_bottom, width, height = room.box
    top = room_bottom + height if top is None else top
    room.box = (x + left, bottom, width - left - right, top - bottom)


def make(out):
    level = CampaignLevel(8, "snow", GRID, TITLE, levelZoom=0.7)
    level.chest("C", "BazookaWeapon")
    level.put("Coin", CAVE_COINS)
    level.talk("a", PLAN)
    yard, arena, lab = level.arena("TankBoss", "b", shift=(0, 0.55), hp=600, waypoints=level.waypoints("12"))
    frame(yard, left=EDGE_WALL)
    yard.properties["zoom"] = YARD_ZOOM
    frame(arena, top=ARENA_VIEW_TOP, bottom=ARENA_BOTTOM)
    arena.properties["zoom"] = ARENA_ZOOM
    frame(lab, right=EDGE_WALL)
    level.cinematic("v", "secretLab")
    # The Professor's clockwork beetles keep the laboratory's halls.
    level.put("SimplePatroller", "g")
    level.put("Tree", "T")
    level.light("L")
    level.write(out)
