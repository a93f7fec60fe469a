"""Galleries of a worked-out mine and what has moved into them: timbers hung from the roof of the first, up to a chest,
the old cage lift down an open shaft with a chimney hidden in the rock of its buttress and a ledge along its wall to a
passage through it, a flooded gallery where the floor gives way over the lava, and a dark gallery whose lamps a switch
lights, where a slime holds a timber stage in a low hall. The stage is backed by a pillar of rock that rises to the
hall's timbered roof, so that shots never drive the slime off it and its leaps end against the roof; across a gap stands
a lit perch, under a crossbeam whose drips fall on the perch's edge and into the gap. The way on runs under the stage
and through the pillar's foot, along a trail of coins that hang above his head, so that wherever the camera stands
during the fight the touch buttons cover none of them, to beams that climb to the exit; a bat roosts low under the near
end of the first of them, in view from under the stage and clear of the touch buttons there, and wakes as he comes out
from there, flying at him level with his gun. The timbers hang low enough that the HUD never hides them from the floor;
so does the one in the store behind the bricks, where a bat roosts under it, low enough that it wakes only once he is in
the store and never bites up through the exit's ledge. Two of the gallery's lamps light the store from either side of
its timber, so that it stands lit behind its bricks once the switch is pressed. The gallery's ceiling stands a row
higher than the rock that hangs over the climb to the exit, so that little of it shows under the HUD when the camera
draws back to the whole gallery."""

from mapmaker import CampaignLevel

GRID = r"""
#        ###############################################################################################################
#        ..|....|.....|.......|............................#........................####################################
#        ..|....|.....|.......|............................#........................####################################
#        ..|....l.....|.......|.........L..................#........................####################################
#        ..|..........|.......|............................#........................####################################
#        .===.........===.....|N..c.c..c.c.................#........................####################################
#        ..b........L.b....======...L..===.................#........................####################################
#        ...................d..d...........................#........................####################################
#        ..L.....c..c..c...........===................######........................####################################
#        ..................H..........................##c.##........................####################################
#        .................###.====....................%%.c##........................#...................########.......#
#  P   a ..C..##.1.s....2.###..........K.u............%%c.##........................#..................................#
##########################################mmm..=======######........................#.......i...................i......#
##########################################....c............##########################...........................H..E...#
##########################################.................#########..|.............#....................i..############
##########################################.................%%%%...#...|.............#.......................#..........#
##########################################.....c...===...c.%%%%ccc#...l.............#....................c..#..........#
##########################################.c.L===.......===#########................#===============#.i.===.#..........#
##########################################.................#........................#...======..b...#.......#.......i..#
##########################################.........c.......#............c.c.c.......#...|.d.d|......#.c.....#..........#
##########################################........===......#....L.........===.......#...|i...|......#===....#....===...#
##########################################....c............#..........H.......L.....#...|....|.i....#.......#.....b....#
##########################################...........L.....#.........===.c.c........#...|....|.c.S..#.....c.#..i.......#
##########################################....===.........BB.....c.c..................j.===..|======#.cic===B..........#
##########################################................BB....----o.......o............|...|c|...|......b.B..........#
##########################################....H..........KBB.....................K....v..|...|.|...|........B..c.c.c...#
################################################################~~~~~~~~~~~~~~~#########################################
################################################################~~~~~~~~~~~~~~~#########################################
########################################################################################################################
########################################################################################################################
"""
TITLE = ("The Old Mine", "La vieille mine", "La vecchia miniera", "Die alte Mine", "La vieja mina", "Старая шахта",
         "옛 광산", "古い鉱山", "舊礦坑", "旧矿坑")
MAP = ("Ninja", "Cart tracks, going down. If I get lost, the inventory has a map.",
       "Des traces de chariot vers le bas. Perdu ? L'inventaire a une carte.",
       "Tracce di carro in discesa. Perso? L'inventario ha una mappa.",
       "Karrenspuren, abwärts. Verirrt? Im Inventar ist eine Karte.",
       "Huellas de carro, bajando. ¿Perdido? El inventario tiene un mapa.",
       "Следы повозок ведут вниз. Заблужусь — в инвентаре есть карта.",
       "수레 자국이 아래로 이어진다. 길을 잃으면 소지품 창의 지도를 보자.",
       "荷車の跡が下へ続いている。迷ったら持ち物の地図を見よう。",
       "車轍一路往下。要是迷路，物品欄裡有走過的地圖。",
       "车辙一路往下。要是迷路，物品栏里有走过的地图。")
GLASSES = ("Night vision! Switch it on and off in the inventory.", "Vision nocturne ! Active-la dans l'inventaire.",
           "Visore notturno! Accendilo e spegnilo nell'inventario.", "Nachtsicht! Im Inventar ein- und ausschalten.",
           "¡Visión nocturna! Actívala o quítala en el inventario.", "Ночное зрение! Включается в инвентаре.",
           "야간 투시경! 소지품 창에서 켜고 끌 수 있다.", "暗視ゴーグルだ！持ち物で切り替えられる。", "夜視鏡！可在物品欄開關。",
           "夜视镜！可在物品栏开关。")

LIFT_SPEED = 2  # metres a second: a ride of seven seconds down the shaft
# Each secret is a hollow in the rock behind false wall, as (sensor, panel), both (left, bottom, width, height): a
# chimney in the buttress of the shaft, and a pocket in the lava gallery's roof at the end of a passage from the shaft.
SECRETS = [((55, 18, 1, 2), (56, 18, 2, 3)), ((62, 13, 1, 2), (63, 13, 3, 2))]
SLIME_HP = 100  # the stage's slime: its halves and quarters share it out
DARK = (0.16, 0.14, 0.2)  # the last gallery's ambient light until its lamps are lit
LANTERN_REACH = 4
# The dark gallery is seen from further back, from a row and a half under its floor, so that from the perch the
# hall's roof stands clear of the HUD, and with it every leap of the slime under it.
GALLERY_ZOOM = 0.7
GALLERY_BOTTOM = 2.5
GALLERY_TOP = 21
# The gallery is seen from the far end of the lava gallery, where its checkpoint stands, so that from the floor by the
# switch and from the perch the touch stick covers the empty mouth and never the perch.
GALLERY_LEFT = 80
GALLERY_RIGHT = 120  # the end of the mine
LAVA_GALLERY_LEFT = 60
CLIMB_ROOST = (106, 5)  # the cell of the bat under the first beam of the climb
CLIMB_ROOST_LEFT = 0.8  # metres towards the near end of its beam


def hide_the_hollows(level):
    """Each hollow reads as rock until he steps through the false wall of its mouth; then its coins show."""
    for sensor, panel in SECRETS:
        level.secret(sensor, panel)


def roost_the_climbs_bat(bats):
    """The bat under the first beam of the climb hangs towards the beam's near end, where from under the stage it is
    seen clear of the touch buttons."""
    bat = next(bat for bat in bats if bat.box[:2] == CLIMB_ROOST)
    x, y, width, height = bat.box
    bat.box = (x - CLIMB_ROOST_LEFT, y, width, height)


def light_the_lamps(level):
    """The last gallery is dark, and a switch by a lantern at its mouth lights its lamps one after another."""
    lamps = level.light("i", reach=8, maxBrightness=0.9, activated=False)
    for number, lamp in enumerate(sorted(lamps, key=lambda lamp: lamp.box[:2]), 1):
        lamp.name = f"lamp{number}"  # the order in which the switch lights them
    level.light("j", reach=LANTERN_REACH, maxBrightness=0.8, lightType="LightTypeFlashing", minBrightness=0.5)
    level.put("Button", "v", script="lamps")


def make(out):
    level = CampaignLevel(3, "caves", GRID, TITLE)
    level.talk("a", MAP)
    level.chest("C", "ShotgunWeapon")
    level.chest("N", "NightVisionGlasses", GLASSES)
    roost_the_climbs_bat(level.put("Bat", "b"))
    level.put("GreenDrop", "d")
    level.put("Spider", "s", shift=(0, -0.25), waypoints=level.waypoints("12", shift=(0, -0.25)))
    level.put("Slime", "S", hp=SLIME_HP)
    level.put("Lamp", "l")
    level.fill("CrumblingPlatform", "-")
    level.lava("~", "o")
    top, bottom = level.waypoints((43, 17)) + level.waypoints((43, 4), enabled=False)
    level.fill("MovablePlatform", "m", speed=LIFT_SPEED, loopType="LoopTypeNone", waypoints=[top, bottom])
    level.put("Button", "u", linkedTo=[bottom])  # the lift waits at the top for it
    level.light("L", reach=7, maxBrightness=0.6)
    hide_the_hollows(level)
    level.room((0, 16, 42, 13))
    level.room((42, 2, 18, 27))
    level.room((LAVA_GALLERY_LEFT, 2, GALLERY_LEFT - LAVA_GALLERY_LEFT, 14))
    light_the_lamps(level)
    gallery = (GALLERY_LEFT, GALLERY_BOTTOM, GALLERY_RIGHT - GALLERY_LEFT, GALLERY_TOP - GALLERY_BOTTOM)
    level.room(gallery, color=DARK, zoom=GALLERY_ZOOM)
    level.write(out)
