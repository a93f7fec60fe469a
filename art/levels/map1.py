"""The road through the bamboo and its gatehouse: a pistol, the first machines, and three locks. Most of it lies in the
open: past two roadside shrines, under a gate of beams with a rope, and through the key's yard. Checkpoints and health
stand in the shrines, the gatehouse and its porch, where their messages read against the wall. A cave hides in the
cliff by the ladder."""

from mapmaker import CampaignLevel

GRID = r"""
#                                                                                                                                                          #
#                                                                                                                                                          #
#                                                                                                                                                          #
#                                                                                                                                                          #
#                                                                                                                                                          #
#                                                                                                                                                          #
#                                                                                                                                                          #
#                                                                                                                                                          #
#                                                                                     #####################             ###                                #
#                                                                                     |...........#.......#             #.#                                #
#                                                                                     |...........#.......#             #.#                                #
#                                                                                     |...........#.......#             #.###############                  #
#                                                                       =========     |...........#.......#       cccc  #.###############                  #
#                                                                        |  r  |      |...........#.......#       ====  #.#.............|                  #
#                                                                        |  r  |      |...........#....L..#             #.#.............|                  #
#                      #######     #######                               | crc |      |......L....#.......#    k        #.#.............|                  #
#                      |.....|     |.....|                               |  r  |      |...........#...u...#             #.#.............|                  #
#                      |.....|     |.....|                               |  r  |      |..............===...   ===       #.#.............|                  #
#                      |.....|     |.....|                               |c   c|      |....................             #.#.............|                  #
#                      |.....|     |.....|                    T n b      |     |  d   |.H..q..o...D.K.....F          G  #.#.............|                  #
#                      |.....|     |.....|                l##############..==..##################s#########################.............e                  #
#                      |.....|  c  |.....|                l##############^^^^^^############################################.............| cccc     e       #
#                      |.....|c   c|.....| c c c          l################################################################.............| ====             #
#                      |.....|     |.....|                l################################################################.............| |  |             #
#                      |.....|     iT.K..|          f j   l%%ccc###########################################################.............| |  |             #
#  P fa  C  T  ## n b  f.##H.^^ n ########wwwwwwww#########%%ccc###########################################################...g.f..K..T.| |  |j  n     E   #
##########################################        ##########################################################################################################
##########################################^^^^^^^^##########################################################################################################
############################################################################################################################################################
############################################################################################################################################################
"""
TITLE = ("The Bamboo Road", "La route des bambous", "La via dei bambù", "Der Bambusweg", "El camino de bambú",
         "Бамбуковая дорога", "대나무 길", "竹の道", "竹林道", "竹林道")
CHEST = ("Ninja", "The sensei's old chest. C opens it.", "Le vieux coffre du senseï. C l'ouvre.",
         "Il vecchio baule del sensei. C lo apre.", "Die alte Truhe des Sensei. C öffnet sie.",
         "El viejo cofre del sensei. C lo abre.", "Старый сундук сэнсэя. C откроет его.", "사부님의 낡은 상자다. C로 열자.",
         "師匠の古い箱だ。Cで開けよう。", "師父的舊箱子。按 C 打開。", "师父的旧箱子。按 C 打开。")
PISTOL = ("A pistol that never runs dry. X fires.", "Un pistolet inépuisable. X pour tirer.",
          "Una pistola inesauribile. X per sparare.", "Eine Pistole, die nie leer wird. X feuert.",
          "Una pistola inagotable. X para disparar.", "Пистолет с вечным запасом. Огонь: X.", "탄이 떨어지지 않는 권총. X로 발사.",
          "弾の尽きない拳銃だ。Xで撃つ。", "永不缺彈的手槍。按 X 射擊。", "永不缺弹的手枪。按 X 射击。")
PLATE = ("Ninja", "C lifts the crate, X throws it.", "C soulève la caisse, X la lance.", "C solleva la cassa, X la lancia.",
         "C hebt die Kiste, X wirft sie.", "C levanta la caja, X la lanza.", "C — поднять ящик, X — бросить.",
         "C로 상자를 들고 X로 던진다.", "Cで木箱を持ち、Xで投げる。", "按 C 舉起木箱，按 X 丟出。", "按 C 举起木箱，按 X 扔出。")


def make(out):
    level = CampaignLevel(1, "forest", GRID, TITLE)
    level.talk("a", CHEST)
    level.chest("C", "PistolWeapon", PISTOL)
    level.put("SimplePatroller", "b")
    level.put("JumperEnemy", "j")
    level.put("Bee", "e")
    level.fill("Bridge", "w")
    level.fill("Ladder", "l")
    # The cave in the cliff by the ladder looks like rock until he walks into its false wall.
    level.secret((60, 4, 1, 2), (60, 3, 5, 4))
    level.fill("Rope", "r")

    level.talk("d", PLATE)
    level.put("Crate", "o", destructible=False)
    level.put("PressurePlate", "s", size=(1, 0.25), linkedTo=level.put("InternalDoor", "D", size=(1, 3), activated=False))
    level.put("Button", "u", linkedTo=level.put("InternalDoor", "F", size=(1, 3), activated=False))
    level.put("Key", "k", name="Key")
    level.put("LockedDoor", "G", size=(2, 2), keyName="Key", linkedTo=level.put("TeleporterDoor", "g", size=(2, 2)))

    for profile, mark in (("Tree", "T"), ("Flowers", "f"), ("Fern", "n"), ("Bird", "i")):
        level.put(profile, mark)
    # A painted board by the crate shows where it goes: onto the plate in the pit, which lifts the gate.
    level.put("PlateSign", "q", size=(1, 3))
    level.light("L")
    # Each room's floor lies two metres under the path, so that the ground fills no more of the picture than that.
    # The first room stops at the back of the cave, so that little of the ladder cliff fills the picture.
    level.room((0, 2, 64, 28))
    level.room((56, 8, 66, 22))
    level.room((122, 2, 34, 28))
    level.write(out)
