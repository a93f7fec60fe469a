"""The fortress's roof, where the helicopter waits: a ridge over a hidden attic, and the way out at the top of a watchtower
past the landing pad."""

from mapmaker import CampaignLevel

GRID = r"""
#                                      ##                          ##                              #
#                                      ##                          ##                              #
#                                      ##                          ##                              #
#                                      ##                          ##                              #
#                                      ##                          ##                              #
#                                      ##                          ##                     ##########
#                                      ##                          ##                     #.......L#
#                                      ##                          ##                     #........#
#                                      ##                          ##                     #..E.....#
#                          ===         ##                          ##                     #.----...#
#                L cc     c      L     ##   L                  L   ##                     #........#
#                c    c c   c          ##                          ##                     #.....cc.#
#                  #   ===             ##                          ##     L               #....----#
#     L            #        g          ##                   b      ##                     #........#
#           /##################        ##==        1     2      ===##                      .ccc....#
#          /##................#        ..     +       3            ..                      .----...#
#         /###.c.c.......c....%  | |   ..  ! ===             ===   ..                      ........#
#  PaHJ  /####c.H.c...c...c...%  | | K .[###                     ##]vH              K      ........#
####################################################################################################
####################################################################################################
"""
CLEARING = "clouds"  # the sky once the storm has passed over: no lightning washes out the rockets
TITLE = ("The Roof", "Le toit", "Il tetto", "Das Dach", "El tejado", "Крыша", "지붕", "屋上", "屋頂", "屋顶")
PLAN = ("Ninja", "Jet pack spent. Hit the launchers, then the hatch, then the pilot.",
        "Réacteur vide. Vise les lanceurs, puis la trappe, puis le pilote.",
        "Jetpack esaurito. Prima i lanciamissili, poi la botola, poi il pilota.",
        "Jetpack leer. Erst die Werfer, dann die Luke, dann der Pilot.",
        "Mochila agotada. Primero lanzadores, luego trampilla, luego piloto.",
        "Ранец пуст. Сначала ракетницы, потом люк, потом пилот.",
        "제트팩은 끝났다. 발사대, 해치, 조종사 순서로 쏘자.",
        "ジェットパックは空だ。発射筒、ハッチ、操縦士の順に狙う。",
        "噴射背包沒了。先打發射器，再打艙門，最後是駕駛。",
        "喷气背包没了。先打发射器，再打舱门，最后是驾驶员。")


def make(out):
    level = CampaignLevel(14, "fortress", GRID, TITLE, weather="storm clouds", levelZoom=0.7)
    level.put("Trigger", "J", size=(1, 15), script="takeJetPack")
    level.talk("a", PLAN)
    # He paces between the chimney and the ridge's end; the girders over him are the way past without a fight.
    level.put("ShieldSoldier", "g", flipped=1)
    _, arena, tower = level.arena("HelicopterBoss", "b", hp=100, waypoints=level.waypoints("123", pauseDuration=1))
    # The storm breaks over the ridge and has passed by the time the helicopter rises.
    for room in (arena, tower):
        room.properties["weather"] = CLEARING
    level.cinematic("v", "helicopter")
    # The far end of the attic under the ridge, with health and coins, stays dark until he walks in to it.
    level.secret((19, 2, 1, 3), (14, 2, 5, 3))
    level.fill("OneSidedPlatform", "-")
    level.light("L", reach=4.9)
    level.write(out)
