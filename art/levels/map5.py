"""The cavern at the bottom of the mine: down from its mouth, over the beams or along the floor, past the mech to the
Professor's teleporter on its dais. The machine gun's chest stands first, on top of the first pillar, and a clockwork
beetle paces the rock bench past it, at his height once he is up, to try the gun on. Past the checkpoint a throat
propped with timber, with coins along its floor, runs ten metres on to the arena's door, so that the checkpoint's
word has faded before the mech wakes. A trail of coins leads down into the cellar under the mouth, to the first
pillar, whose face is false rock before a hollow cache. Rock shelves hung under the roof carry coins and crystal
light up to the ceiling. In the mech's arena, ledges over the gates hold the respawning health on one side and coins
on the other, under shelves, and crystal lamps on posts light the fight. The way out stands on a sill, and past it
the health waits at the foot of the dais's ramp, beyond what the arena's view reaches, with the checkpoint up on the
dais by the door."""

from mapmaker import CampaignLevel

GRID = r"""
##########################################################################################################
##########################################################################################################
#....#####....####.......######...####....###....#.....#####.....###......#.##....###.....##.....###.....#
#....#####....####.........###|...........|#..|..#.....#####..............#..#.....#.....................#
#.....###......##.....l.......|....l......|...|..#........................#........#.....................#
#.............................|...........|...|..#........................#........#.....................#
#......L......................|..L........|...|..#.....L............L.....#........l.....................#
#.....................c.c.c..c|.c.c.c.....|...|..#........................#................c.c....c.c....#
#.............c.c....######.=====.####....|...|..#........................#...............#####...####...#
#............#####.L......................|...|..#..l..................l..#..........................l...#
#.P....H..................c.c..c..........|...|..####..................####...L..............L...c.c.c...#
############.........c...===..===.cc......|...|..##......................##.....................=======..#
#...................===........|.===......|...|..##...................ccc##..............................#
#..............C.....|.........|..|.......|...|..##.+.................#####..............................#
#............#####...|.........|..|.......|...|..#####............................................K..E...#
#............#####...|....p....|..|.......|...|...........o......o........................../#############
#............%...%...|..#####..|..|.......|...|...........|......|.b.....]................./#............#
#...c.c.c.c..%ccH%...|..#####a.|..|.K....c|c.c|..#[.......|....!.|.......##.....c.c.c..H.v/##............#
##########################################################################################################
##########################################################################################################
"""
TITLE = ("The Digger", "La foreuse", "Lo scavatore", "Der Gräber", "La excavadora", "Землекоп", "굴착 기계", "掘削機",
         "挖掘機甲", "挖掘机甲")
PLAN = ("Ninja", "Something heavy hops in there. When it leaps, I must be elsewhere.",
        "Quelque chose de lourd saute là-dedans. Quand ça bondit, je m'écarte.",
        "Qualcosa di pesante salta là dentro. Quando balza, mi sposto.",
        "Da drin hüpft etwas Schweres. Springt es, gehe ich aus dem Weg.",
        "Algo pesado salta ahí dentro. Cuando brinque, me aparto.",
        "Там скачет что-то тяжёлое. Прыгнет — надо отойти.",
        "안에서 뭔가 무거운 게 뛰고 있다. 놈이 뛰어오르면 자리를 피하자.",
        "中で重いものが跳ねている。跳んできたら、その場を離れよう。",
        "裡面有個沉重的東西在蹦跳。它一跳起來，我就得躲開。",
        "里面有个沉重的东西在蹦跳。它一跳起来，我就得躲开。")

# The first pillar's cache is a hollow behind a face of false rock at the end of the cellar's floor, under a panel the
# colour of the rock that fades as he walks in. The panel reaches half a metre into the rock round the hollow, over the
# rim that the rock draws there.
CACHE_FACE = (13, 2, 1, 2)
CACHE_PANEL = (13.5, 1.5, 4, 3)
CRYSTAL = (0.5, 0.72, 1)
# The arena's lamps stand low, beside the fight, where they light the mech and the floor it lands on.
ARENA_LAMP_REACH = 9
ARENA_LAMP_BRIGHTNESS = 1
# The dais's room stops at the inner face of the wall at the map's end, which so stays out of the picture.
EDGE_WALL = 1
# The first room ends a row and a half under its floor, so that from the floor the top row of coins on the rock
# shelves is seen clear of the HUD.
MOUTH_BOTTOM = 0.5


def make(out):
    level = CampaignLevel(5, "caves", GRID, TITLE, levelZoom=0.7)
    level.secret(CACHE_FACE, CACHE_PANEL)
    level.put("SimplePatroller", "p")
    level.chest("C", "MachineGunWeapon")
    level.talk("a", PLAN)
    mouth, _, dais = level.arena("MechBoss", "b")
    left, bottom, width, height = mouth.box
    mouth.box = (left, MOUTH_BOTTOM, width, height - MOUTH_BOTTOM)
    left, bottom, width, height = dais.box
    dais.box = (left, bottom, width - EDGE_WALL, height)
    level.cinematic("v", "telepor")
    level.light("L", reach=9, maxBrightness=0.6)
    level.light("l", reach=6, color=CRYSTAL)
    level.light("o", reach=ARENA_LAMP_REACH, color=CRYSTAL, maxBrightness=ARENA_LAMP_BRIGHTNESS)
    level.write(out)
