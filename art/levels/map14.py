"""The fortress's roof, where the helicopter waits."""

from mapmaker import CampaignLevel

GRID = r"""
#                  ##                          ##                    #
#                  ##                          ##                    #
#                  ##                          ##                    #
#                  ##                          ##                    #
#                  ##                          ##                    #
#                  ##                          ##                    #
#                  ##                          ##                    #
#                  ##                          ##                    #
#                  ##   L                  L   ##                    #
#                  ##                          ##                    #
#                  ##                          ##                    #
#                  ##                   b      ##                    #
#              L   ##          1     2         ##              L     #
#                  ..     +       3            ..                    #
#                  ..    ===             ===   ..                    #
#  P J   a  H K    .[  !                       ].   H K   v      E   #
######################################################################
######################################################################
######################################################################
######################################################################
"""
TITLE = ("The Roof", "Le toit", "Il tetto", "Das Dach", "El tejado", "Крыша", "지붕", "屋上", "屋頂", "屋顶")
PLAN = ("Ninja", "The jet pack is spent. And rotors! Launchers first, then the hatch, then the pilot.",
        "Le réacteur est mort. Et des rotors ! D'abord les lanceurs, puis la trappe, puis le pilote.",
        "Il jetpack è andato. E dei rotori! Prima i lanciamissili, poi la botola, poi il pilota.",
        "Das Jetpack ist hin. Und Rotoren! Erst die Werfer, dann die Luke, dann der Pilot.",
        "La mochila se agotó. ¡Y rotores! Primero los lanzadores, luego la trampilla, luego el piloto.",
        "Ранец выдохся. И винты! Сначала ракетницы, потом люк, потом пилот.",
        "제트팩은 끝났군. 게다가 헬기! 발사대, 해치, 조종사 순서다.", "ジェットパックは限界だ。ローターの音！発射筒、ハッチ、操縦士の順に狙う。",
        "噴射背包報銷了。還有旋翼聲！先打發射器，再打艙門，最後是駕駛。", "喷气背包报销了。还有旋翼声！先打发射器，再打舱门，最后是驾驶员。")


def make(out):
    level = CampaignLevel(14, "fortress", GRID, TITLE, weather="storm clouds", levelZoom=0.7)
    level.put("Trigger", "J", size=(1, 15), script="takeJetPack")
    level.talk("a", PLAN)
    level.arena("HelicopterBoss", "b", hp=100, waypoints=level.waypoints("123", pauseDuration=1))
    level.cinematic("v", "helicopter")
    level.light("L", reach=4.9)
    level.write(out)
