"""The yard before the mountain laboratory, held by the tank."""

from mapmaker import CampaignLevel

GRID = r"""
#                        ##                      ##                                #
#                        ##                      ##                                #
#                        ##                      ##                                #
#                        ##                      ##                                #
#                        ##                      ##                                #
#                        ##                      ##                                #
#                        ##                      ##              ###################
#                        ##                      ##              ###################
#                        ##                      ##              ###################
#                        ##                      ##              ###################
#                        ##                      ##              ###################
#                        ##                      ##               .................#
#                        ##====              ====##               ....L.......L....#
#                        ..                      ..               .................#
#                        ..                      ..               .................#
#  P   T  ##   C  a H K  .[ +!      2     b 1    ]. H K       T   ..v..........E...#
####################################################################################
####################################################################################
####################################################################################
####################################################################################
"""
TITLE = ("The Snowplough", "Le chasse-neige", "Lo spazzaneve", "Der Schneepflug", "El quitanieves", "Снегоочиститель",
         "제설차", "除雪車", "鏟雪車", "铲雪车")
PLAN = ("Ninja", "Tracks as wide as a house. The ledges should be safe, until it marks me with its light.",
        "Des chenilles larges comme une maison. Les corniches sont sûres, tant que sa lumière ne me vise pas.",
        "Cingoli larghi come una casa. Le sporgenze sono sicure, finché la sua luce non mi punta.",
        "Kettenspuren, breit wie ein Haus. Die Simse sind sicher, bis sein Licht mich markiert.",
        "Orugas anchas como una casa. Las cornisas son seguras, hasta que su luz me marque.",
        "Колея шириной с дом. На уступах безопасно, пока он не пометит меня лучом.",
        "집채만 한 바큇자국이군. 놈이 빛으로 겨누기 전까진 선반 위가 안전하겠다.", "家ほどの幅の轍だ。光で狙われるまでは、棚の上が安全だろう。",
        "履帶印有一棟房子那麼寬。在被它的光鎖定之前，高台上還算安全。", "履带印有一栋房子那么宽。在被它的光锁定之前，高台上还算安全。")


def make(out):
    level = CampaignLevel(8, "snow", GRID, TITLE, levelZoom=0.7)
    level.chest("C", "BazookaWeapon")
    level.talk("a", PLAN)
    level.arena("TankBoss", "b", shift=(0, 0.55), hp=600, waypoints=level.waypoints("12"))
    level.cinematic("v", "secretLab")
    level.put("Tree", "T")
    level.light("L")
    level.write(out)
