"""The Professor's keep: a last gauntlet of presses, molten brass and guards, up to the rocket's hatch. The presses
stand on stones in the brass, crossed hop by hop between their blows; a loft over them leads to a hidden store with the
shield; a ferry crosses the far lava pit to ledges that climb the keep's wall, and stepping stones climb the top hall's
air. The hall ends in two stone steps up to the hatch: a shield guard holds their foot under a cannon, and a hammer
swings over the landing between its checkpoint and the hatch."""

from mapmaker import CampaignLevel

GRID = r"""
############################################################################################################################################
############################################################################################################################################
############################################################################################################################################
############################################################################################################################################
##########################################################################################..................................###............#
##########################################################################################..................................#.#............#
##########################################################################################..................................#.#............#
##########################################################################################...............ccc................#.#..........L.#
############################################################################################.............ooo................#.#............#
############################################################################################........c.......................#.#............#
############################################################################################.......ooo......L.........L.....###........h...#
##################################################.............................................c....................cc.......tL.....K.....E#
##################################################............................................ooo...................==...........###########
##################################################.........................................................c..c..................#.........#
#...........................................................................................................................######.........#
#...............................................................................................K##.b..##..H.....##....Hg...#..............#
#..................................#######..................................................#################################..............#
#..................................%.....#..........................................ooo...##...............................................#
#..................................%.....#................................................##################################################
#..................................%.....#.............................................ooo##################################################
#......................c.c.c.c.c...#######................................................##################################################
#.....................#############.........................c...........c...c...c........###################################################
#...............====....MM....NN.......................c.........H..................ooo..###################################################
#.......................MM....NN...........................---..####...ppp...............###################################################
#...........##.c.c.c....MM....NN................K.....---.......####.....................###################################################
#..P..H...G.##.........lMM.lccNN.l....rr.#..b..#####....l.....l.####..l.......l.....########################################################
##############<<<<<<##~~##~~####~~##################~~~~~~~~~~~~####~~~~~~~~~~~~~~~~########################################################
#............#########~~##~~####~~#................#~~~~~~~~~~~~####~F~~~~~~~~~~~~~~########################################################
############################################################################################################################################
############################################################################################################################################
"""
TITLE = ("The Keep", "Le donjon", "Il mastio", "Der Bergfried", "La torre del homenaje", "Цитадель",
         "본성", "本丸", "主堡", "主堡")
TALK = [
    ("Guard", "Your storm is in the rocket's tank. The hatch is atop the keep.",
     "Ta tempête remplit la fusée. L'écoutille est en haut du donjon.",
     "La tua tempesta è nel razzo. Il portello è in cima al mastio.",
     "Dein Sturm ist in der Rakete. Die Luke ist oben im Bergfried.",
     "Tu tormenta está en el cohete. La escotilla, en lo alto de la torre.",
     "Ракета заправлена твоей бурей. Люк на самом верху цитадели.",
     "로켓 연료통에 네 폭풍이 들어 있다. 해치는 본성 꼭대기에 있어.",
     "ロケットの燃料はお前の嵐だ。ハッチは本丸のてっぺんにある。",
     "火箭已經加滿了你的風暴。艙門在主堡頂端。",
     "火箭已经加满了你的风暴。舱门在主堡顶端。"),
    ("Guard", "Mind the presses. I used to be much taller.",
     "Gare aux presses. J'étais bien plus grand, avant.",
     "Attento alle presse. Una volta ero molto più alto.",
     "Vorsicht bei den Pressen. Ich war mal viel größer.",
     "Cuidado con las prensas. Antes yo era mucho más alto.",
     "Берегись прессов. Раньше я был куда выше.",
     "압착기를 조심해. 나도 예전엔 키가 훨씬 컸지.",
     "プレス機に気をつけろ。俺も昔はもっと背が高かった。",
     "小心沖壓機。我以前可高多了。",
     "小心冲压机。我以前可高多了。"),
]

# The top hall is seen a little wider than the halls below, so that from its steps the hammer's head stays clear of
# the HUD band at the top of its swing, while a 4:3 picture still fits inside the hall's height.
TOP_HALL_ZOOM = 0.81
# It is seen from most of a row under its cellars, so that its floor stands high enough above the bottom of the
# picture for the shield guard, driven back to the foot of the steps, to stand clear of the touch buttons.
TOP_HALL_BOTTOM = 11.25
TOP_HALL_TOP = 26


def make(out):
    level = CampaignLevel(16, "factory", GRID, TITLE, backgroundMusic="fortressTheme.mp3")
    level.person("Guard", "G")
    # The guard speaks as the player sets off, so that the health a step further on is announced after his talk.
    level.talk((4, 4), *TALK)

    level.fill("ConveyorBelt", "<", speed=-2.5)
    level.fill("Masher", "M", delay=1.2)
    level.fill("Masher", "N", delay=1.2, initialTime=0.6)
    level.put("RetractableSpike", "r")
    level.put("SimplePatroller", "b")

    level.lava("~", "l")
    level.fill("CrumblingPlatform", "-")
    # The far pit is crossed on a ferry, boarded over the fire ball's leap.
    level.fill("MovablePlatform", "p", name="ferry", waypoints=level.waypoints((72, 6), (81, 6), pauseDuration=1))
    level.put("FireBall", "F", speed=11, delay=2)
    # The store over the loft stays dark until he steps through its false wall.
    level.chest((38, 10), "Shield")
    level.put("Coin", [(37, 10), (39, 10)])
    level.secret((35, 10, 1, 2), (36, 10, 5, 3))

    level.put("ShieldSoldier", "g")
    level.put("TripleCannon", "t", angle=180)
    # Its head skims the landing short of the hatch: from the checkpoint on the landing he sees it turn,
    # clear of its sweep, and crosses under it as it swings up.
    level.put("Hammer", "h")
    # Ledges up the keep's wall to the top hall's door, then stepping stones up into its air, each with its coins.
    level.fill("OneSidedPlatform", "o")
    level.put("Coin", [(85, 8), (88, 11), (85, 13)])

    level.light("L", reach=8, maxBrightness=0.6)
    # The halls end in brick under their vaults, the store and the top hall's pillars are shells of stone, and the
    # floors away from the brass are one course thick over the keep's cellars: the machines fill the picture, not stone.
    level.room((0, 2, 50, 14))
    level.room((50, 2, 42, 17))
    level.room((92, TOP_HALL_BOTTOM, 48, TOP_HALL_TOP - TOP_HALL_BOTTOM), zoom=TOP_HALL_ZOOM)
    level.write(out)
