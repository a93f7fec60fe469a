"""The Professor's deck above the clouds, his mast climbed into the gathering storm, the duel on his tower, and the
shrine where the storm comes home."""

from mapmaker import CampaignLevel

GRID = r"""
#                                                                                                                   #                      ##                        #
#                                                                                                                   #                      ##                        #
#                                                                                                                   #                      ##                        #
#                                                                                                                   #                      ##                        #
#                                                                                                                   #                      ##                        #
#                                                                                                                   #                      ##                        #
#                                                                                                                   #                      ##                        #
#                                                                                                                   #          L           ##                        #
#                                                                                                                   #                      ##                        #
#                                                                                                                   #   L              L   ##                        #
#                                                                                                                   #          t           ##                        #
#                                                                                                                   #        =======       ##          L    L        #
#                                                                                                                   #                      ##                        #
#                                                                                          L        c c cL          #  a              O  b ##                        #
#                                                                                                  ======          ## ======         ======##                        #
#                                         ########                                      ========                   ..                      ##                        #
#                                         %......#                                       z   Z                     ..                      ##                        #
#                                         %......#                                         c        K       q      .D A         R        e ##    Y f W f  S T G f Y  Y
#                                     c c %.c.C.c#                                        c c   ######################################################################
#                                    =====########                                     K        ######################################################################
#                                                      c   c                           ======== ######################################################################
#    L                c c                   c c c     1  s   2         cLcH         c   |     | ######################################################################
#              ==================   ==============   ==========        ====        ---  |     | ######################################################################
#           c c             ........L.......L..........L.......                         |     | ######################################################################
#           ===             ..   ....   ....   ....   ....   ..    c            c       |     | ######################################################################
#                           ..   ....   ....   ....   ....   ..   ===          ---      |     | ######################################################################
#       ===                 ..   ....   ....   .... ##....   ..                         |     | ######################################################################
#  P  H                     ........g..........n....##...g..... H                       |     | ######################################################################
######################################################################################################################################################################
######################################################################################################################################################################
"""
SHRINE = {"backgroundImageBack": "bkg0Back.png", "backgroundImageFront": "bkg0Front.png", "color": (0.75, 0.75, 0.8),
          "music": "menuTheme.mp3", "weather": "storm"}
EYE = "clouds"  # the still air at the storm's heart, where no lightning hides the Professor's shots
TITLE = ("The Eye of the Storm", "L'œil de la tempête", "L'occhio della tempesta",
         "Das Auge des Sturms", "El ojo de la tormenta", "Око бури", "폭풍의 눈", "嵐の目", "風暴之眼", "风暴之眼")


def make(out):
    level = CampaignLevel(17, "fortress", GRID, TITLE, levelZoom=0.75, weather="",
                          backgroundImageBack="bkg5Back.png", backgroundImageFront="bkg5Front.png")
    level.cinematic((3, 2), "rocket")
    hull(level)
    mast(level)
    duel(level)
    shrine(level)
    level.light("L", reach=4.9)
    level.write(out)
    write_texts(out)


def hull(level):
    """The Professor's hull: beetles and a cannon inside, a saw and gaps on its roof, a strongbox above."""
    level.put("SimplePatroller", "g")
    level.put("Cannon", "n")
    level.put("RadialSaw", "s", waypoints=level.waypoints("12"))
    # The strongbox stays dark until he steps through its false wall; coins on the girder beside it lead him there.
    level.chest("C", "Shield")
    level.secret((42, 11, 1, 2), (43, 11, 6, 3))
    level.room((0, 0, 28, 20))
    level.room((28, 0, 34, 20))


def mast(level):
    """Up the mast into the storm: crumbling steps, a landing under two lasers, and a beetle on the tower's top, under a
    girder that leads over him to the gate."""
    # The steps are gone once used: a ninja who falls from the landing climbs back up the tower's wall beside it.
    # Health waits on the floor as he leaves the hull and again on the higher girder at the foot of the mast, where
    # only a climb takes it, so that the two are never picked up together; and a checkpoint where the steps end, so
    # that a ninja who comes back there sees both lasers over the landing. The next stands on the tower's top, far
    # enough from that one that their words never meet, and so far from the gate that its message has faded before
    # the Professor speaks.
    level.fill("CrumblingPlatform", "-")
    level.put("LaserBeam", "z", angle=270, delay=1.8, duration=1)
    level.put("LaserBeam", "Z", angle=270, delay=1.8, duration=1, initialTime=1.4)
    level.put("SimplePatroller", "q")
    # The storm gathers over the deck and the mast, and breaks over the top of the tower.
    level.room((62, 0, 35, 20), weather="clouds")
    level.room((97, 10, 18, 20), weather="storm")


def duel(level):
    level.put("InternalDoor", "D", size=(1, 3), name="gate", activated=True, script="bossEntry")
    level.put("Trigger", "A", size=(1, 15), script="duel")
    # He waits on the far girder, high enough that the bars of his talk leave him whole on any screen.
    level.put("Professor", "O", name="Professor", hp=160, serializable=False)
    for number, mark in enumerate("abe", 1):
        level.put("Waypoint", mark, name=f"perch{number}")
    level.put("TripleCannon", "t", serializable=False)
    # Health grows back on the deck between the perches, where a run across it picks it up.
    level.put("Respawner", "R", objectTypeToCreate="HPItem", delay=15)
    # The duel is fought in the eye of the storm.
    level.room((115, 10, 26, 20), weather=EYE)


def shrine(level):
    level.put("Waypoint", "W", name="shrine")
    level.person("Sensei", "S")
    level.person("Tinkerer", "T")
    level.person("Guard", "G")
    level.put("Tree", "Y")
    level.put("Flowers", "f")
    level.effect("CameraFlashes", (144, 13, 18, 4))
    level.room((141, 10, 25, 20), zoom=1, **SHRINE)


def write_texts(out):
    out.text("duel.taunt", "A stowaway! You have broken every machine I own. Do you know what brass costs?",
             "Un clandestin ! Tu as cassé toutes mes machines. Sais-tu ce que coûte le laiton ?",
             "Un clandestino! Hai rotto tutte le mie macchine. Sai quanto costa l'ottone?",
             "Ein blinder Passagier! Du hast alles zerlegt. Weißt du, was Messing kostet?",
             "¡Un polizón! Has roto todas mis máquinas. ¿Sabes lo que cuesta el latón?",
             "Безбилетник! Ты сломал все мои машины. Знаешь, почём нынче латунь?",
             "밀항자로군! 내 기계를 전부 부수다니. 황동이 얼마인지나 아느냐?",
             "密航者め！わしの機械を全部壊しおって。真鍮がいくらするか知っとるのか？",
             "偷渡客！你弄壞了我所有的機器。你知道黃銅多貴嗎？", "偷渡客！你弄坏了我所有的机器。你知道黄铜多贵吗？")
    out.text("duel.answer", "Less than rain. Give back the storm.", "Moins que la pluie. Rends la tempête.",
             "Meno della pioggia. Restituisci la tempesta.", "Weniger als Regen. Gib den Sturm zurück.",
             "Menos que la lluvia. Devuelve la tormenta.", "Дешевле дождя. Верни бурю.", "비보다는 싸지. 폭풍을 돌려줘.",
             "雨よりは安い。嵐を返せ。", "沒有雨水貴。把風暴還來。", "没有雨水贵。把风暴还来。")
    out.text("duel.double", "A brass double! The real one flees to his saucer... and leaves the storm behind.",
             "Un sosie de laiton ! Le vrai file vers sa soucoupe... et il a oublié la tempête.",
             "Un sosia d'ottone! Il vero fugge sul suo disco... e lascia qui la tempesta.",
             "Ein Doppelgänger aus Messing! Der echte flieht... und lässt den Sturm zurück.",
             "¡Un doble de latón! El de verdad huye a su platillo... y deja atrás la tormenta.",
             "Латунный двойник! Настоящий бежит к тарелке... а бурю он бросил.",
             "황동 가짜였어! 진짜는 비행접시로 달아난다... 폭풍은 두고 갔군.",
             "真鍮の影武者か！本物は円盤へ逃げていく…嵐を置き去りにして。",
             "是黃銅替身！本尊正逃向飛碟……風暴卻被他丟下了。", "是黄铜替身！本尊正逃向飞碟……风暴却被他丢下了。")
    out.text("home.rain", "Listen. Thunder on the mountain, and rain on the rice. You have done well.",
             "Écoute. Le tonnerre sur la montagne, la pluie sur le riz. Tu as bien agi.",
             "Ascolta. Tuoni sulla montagna e pioggia sul riso. Sei stato bravo.",
             "Hör nur. Donner auf dem Berg und Regen auf dem Reis. Gut gemacht.",
             "Escucha. Truenos en la montaña y lluvia sobre el arroz. Lo has hecho bien.",
             "Слышишь? Гром в горах и дождь над рисом. Ты молодец.",
             "들어 보거라. 산에는 천둥, 논에는 비. 잘해 주었구나.", "聞こえるか。山には雷、田には雨。よくやった。",
             "聽啊，山上有雷，稻田有雨。你做得很好。", "听啊，山上有雷，稻田有雨。你做得很好。")
    out.text("home.umbrella", "Next, I am inventing the umbrella.", "Et maintenant, j'invente le parapluie.",
             "La mia prossima invenzione: l'ombrello.", "Als Nächstes erfinde ich den Regenschirm.",
             "Lo próximo que invento es el paraguas.", "Теперь я изобрету зонтик.", "다음엔 우산을 발명해야겠어.",
             "次は傘を発明するわ。", "接下來，我要發明雨傘。", "接下来，我要发明雨伞。")
    out.text("Professor", "Professor", "Professeur", "Professore", "Professor", "Profesor", "Профессор", "교수", "教授",
             "教授", "教授")
