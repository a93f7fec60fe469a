"""The factory by night: a watched hall with three ways through it (across its floor once the fuse box has put out the
floodlights, along the gantry over the lamps to a hidden store, or through the dark cellar under it), a drone's den
under a second gantry and a turret's yard with a perch over its blocks."""

from mapmaker import CampaignLevel

GRID = r"""
######################################################################################################################################################
######################################################################################################################################################
######################################################################################################################################################
######################################################################################################################################################
######################################################################################################################################################
######################################################################################################################################################
######################################################################################################################################################
######################################################################################################################################################
######################################################################################################################################################
######################################################################################################################################################
######################################################################################################################################################
######################################################################################################################################################
#........................................................#########...#################################################################################
#........................................................#########...#...............................#################################################
#........................................................%%.....##...................................#.......................#.......................#
#...................c.c.c.c........c.c.c........c.c.c.c.c%%.....##...................................#.......................#.......................#
#...............==============..===========..=====================...................................#.......................#.......................#
#..........................mo.........o.......m...o..n...............................................#.......................#.......................#
#....................................................................................................#.......................#.......................#
#.........===........................................................................................#.......................#.......................#
#...................................##...............................................................#.......................G.......ccc.............#
#...P.a..C...H.......u..............##...H...p.......................................................#...............................===.............#
#L==============================================================............................q......O.#.................c.c.c.........................#
#L..........|.............|............|..............|........................======================#.................=====..............====.......#
#L..........|.............|............|..............|..............................................#..............##............##.................#
#L..........|.....##......|............|..............|..................===........f............1...#..............##............##.................#
#L..........|.....##......|...c..c..c..c..c..c....g...|................K................c..c..c..c...#..Q.c.c.K.c...##....H.......##..#####..b....E..#
######################################################################################################################################################
######################################################################################################################################################
######################################################################################################################################################
"""
TITLE = ("The Night Shift", "L'équipe de nuit", "Il turno di notte", "Die Nachtschicht", "El turno de noche",
         "Ночная смена", "야간 근무", "夜勤", "夜班", "夜班")
BLUE = (0.4, 0.55, 1)
BRICK = (0.2, 0.19, 0.3, 1)  # between the ground's inner and edge bricks: it reads as a brick face, not a hole
STORE = (58, 14, 7, 3)  # the gantry's store and its lining
HALL_ZOOM = 0.7  # the hall shows its cellar, its floor and its gantry at once
SHADOWS = ("Ninja", "Darkness: my trade. They see me only where the light falls.",
           "L'obscurité, mon métier. On ne me voit que dans la lumière.",
           "Il buio: il mio mestiere. Mi vedono solo dove cade la luce.",
           "Dunkelheit, mein Handwerk. Man sieht mich nur im Licht.",
           "Oscuridad, mi oficio. Solo me ven donde cae la luz.",
           "Темнота — моё ремесло. Меня видно лишь там, где свет.",
           "어둠이야말로 내 본업. 놈들은 빛이 닿는 곳에서만 나를 본다.",
           "闇こそ本業だ。光の当たる所でしか見つからない。",
           "黑暗正是我的本行。只有在光下他們才看得見我。",
           "黑暗正是我的本行。只有在光下他们才看得见我。")


def make(out):
    level = CampaignLevel(10, "factory", GRID, TITLE, ambientColor=(0.29, 0.3, 0.4))
    level.talk("a", SHADOWS)
    level.chest("C", "LaserGunWeapon")
    level.put("SecurityCamera", "m", angle=270)
    level.put("SecurityCamera", "n", angle=270, angleDelta=40)
    # The fuse box before the hall puts out the floodlights, and the cameras see nobody in the dark.
    level.put("Button", "u", linkedTo=level.spot("o", reach=9, color=(0.9, 0.95, 1)))
    # Ammunition announces itself where the health and the checkpoints do: the guard by the health drops none, and the
    # others one box each, so that no two messages rise together.
    level.put("ComplexPatroller", "p", percentForDropItemsWhenKilled=0)
    level.put("ComplexPatroller", "q", maxDroppedItemsWhenKilled=1)
    level.put("FlyingPatroller", "f", waypoints=level.waypoints("1"), maxDroppedItemsWhenKilled=1)
    level.put("Portal", "O", linkedTo=level.put("Portal", "Q"))
    level.put("GaussTurret", "G")
    # The store is hollow behind two columns of false wall: its panel, the colour of the brick around it, fades as he
    # walks in, and shows him what the gantry's way through pays: coins, and health at the far end.
    level.put("Coin", [(x, 14) for x in range(59, 63)])
    level.put("HPItem", (63, 14))
    level.secret((58, 14, 1, 2), STORE, color=BRICK)
    level.put("SimplePatroller", "b")
    level.fill("Ladder", "L")
    # The cellar's guard walks in the dark, where he sees nobody: he is passed, not fought.
    level.put("ComplexPatroller", "g", percentForDropItemsWhenKilled=0)
    level.light([(7, 11), (90, 11), (112, 10), (140, 10)], reach=6)
    # Lights without shadows give nobody away: these only keep the dark readable, the cellar's least of all.
    level.light([(x, 5) for x in range(75, 145, 9)], reach=11, color=BLUE, maxBrightness=0.4, castShadows=False)
    level.light([(x, 11) for x in range(16, 145, 18)], reach=11, color=BLUE, maxBrightness=0.3, castShadows=False)
    level.light([(x, 16) for x in range(8, 69, 15)], reach=11, color=BLUE, maxBrightness=0.3, castShadows=False)
    level.light([(x, 5) for x in range(8, 69, 15)], reach=9, color=BLUE, maxBrightness=0.2, castShadows=False)
    level.room((0, 1, 69, 18), zoom=HALL_ZOOM)
    level.room((69, 1, 33, 17))  # a row of wall over the den keeps its ceiling small in a 4:3 picture
    level.room((102, 1, 48, 16))
    level.write(out)
