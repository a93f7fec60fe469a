"""Up the inside of the fortress's great tower with a jet pack, from one landing to the next, and out onto its roof.
From the quay he may go in at the door, past the first storey's spikes, saw and laser, or fly up the outside past a saw
to the balcony of the second storey. The quay wall hides a store under a false floor at the edge of its ledge. Girder
bridges close the sky that the pack could carry him into: one from the sea wall to the great tower over the quay; over
the roof, one from a taller neighbour, whose face rises behind the corner turret, to a gatehouse, crowned with a chimney
stack, that he walks through, and another two rows lower from there to the far wall, each propped on a post. Both hang
high enough to stay out of view from the roof and the turret, even while he runs, and show as soon as the pack lifts him
towards them. The roof's health stands just past the gatehouse, beyond the view from the last checkpoint, so that it
never sits under the status bar there. The storeys below are 8 m high, more than the view reaches above a checkpoint: a
girder hangs halfway up beside the way on, in view from the flag, and from it the landing above shows. The top storey is
low, so that from its checkpoint the hatch in its ceiling, and the moon through it, shows the way out. Above the quay's
room, out of sight, ground closes its sky, so that the Tinkerer's talk rises only that high: a trigger reaching to the
top of the map would sleep, too far from the ninja, and he would never hear how to fly."""

from mapmaker import CampaignLevel

GRID = r"""
#                  #                                           #
#                  #                   ##                      #
#                  #                   ##                      #
#                  #==================####                     #
#                  #          |       ####                     #
#                  #          |       #..#=====================#
#                  #          |       #..#          |          #
#                  #          |       #..#          |          #
#                  #          |       #..#          |          #
#                  #          |       #..#          |          #
#                  #          |       #..#          |          #
#                  # ci       |       #..#    4     |          #
#                  ####   c   |       ####        c |          #
#                  ####       |       ....    r     |          #
#                  ####       |       ....          |          #
#                  ####       |       ....H   3     | t    E   #
#                  #####....####################################
#                   #...............L...c..........    ........#
#                   #..............................    ........#
#                   #..............................    ........#
#                   #.......K......................====........#
#                   ####################.......................#
#                   #...........    ...........................#
#                   #...........    ..........    .............#
#                   #...........    ........c.    ......L......#
#                   #...........    ..........    .............#
#                   #...........====...........................#
#                   #.................ff.......................#
#                   #.................ff............H......t...#
#                   #.................ff..######################
#                   #.................ff.......................#
#                   #######...........ff.......................#
#                   #######...L.......ff.......................#
#                   #%%%%%#...........ff===...c................#
#                   #%%%%%#...........ff.......................#
#                   #%%%%%%...........ff.......................#
#                   #%%%%%%.......K...ff.......................#
#                   ####################...........    ........#
#                   #######........................    ........#
#                   #.............................L    ........#
#                   ##z............................    ........#
################### #............    ...c..........====........#
#                   #............    ..........................#
#                   #............    ..........................#
#                   #.............................H........n...#
#===================#.....................######################
#                   .....    ..................................#
#                   .....    ..................................#
#          5cvc6====#....   L..................................#
#                   #....    .......====........c..............#
#                   #..........................................#
#                   #............................ff............#
#                   #...........K................ff............#
#                   #########################....ff............#
#                   #............................ff....L.......#
#                   #...........    .....2.......ff..........y##
#             c     #...........    ..c..........ff............#
#                   ..........L.    c............ff............#
#                   ..........................H..ff............#
#            ff     .....................s...###################
#            ff c   ....K......................................#
#            ff#%%###########......====........................#
#     L      ff#............#..................................#
#            ff#............#............1.....................#
#            ff#............#^^^^^^^^^^^^^^^^..................#
#            ff#............####################################
#  P a  T HJ ff#............#..................................#
################################################################
################################################################
################################################################
"""
MOONLIGHT = (0.55, 0.65, 1.0)
TITLE = ("The Towers", "Les tours", "Le torri", "Die Türme", "Las torres", "Башни", "탑", "高楼", "高塔", "高塔")
JET_PACK = ("Tinkerer", "My jet pack! Hold jump to fly. It lasts three seconds: land and rest.",
            "Mon réacteur ! Tiens le saut pour voler, trois secondes. Puis repos.",
            "Il mio jetpack! Tieni il salto per volare, tre secondi. Poi riposa.",
            "Mein Jetpack! Sprung halten zum Fliegen, drei Sekunden. Dann rasten.",
            "¡Mi mochila! Mantén el salto para volar tres segundos. Luego descansa.",
            "Мой ранец! Держи прыжок и летишь три секунды. Потом отдыхай.",
            "내 제트팩이야! 점프를 누르면 3초 동안 날아. 그다음엔 쉬어.",
            "私のジェットパック！ジャンプ長押しで三秒飛べるわ。着地して休んで。",
            "我的噴射背包！按住跳躍可飛三秒，落地後歇一下。",
            "我的喷气背包！按住跳跃可飞三秒，落地后歇一下。")


def make(out):
    level = CampaignLevel(13, "fortress", GRID, TITLE, weather="wind", levelZoom=0.7)
    level.person("Tinkerer", "T")
    level.talk("a", JET_PACK)
    level.put("Trigger", "J", size=(1, 12), script="lendJetPack")
    level.put("RadialSaw", "s", waypoints=level.waypoints("12"))
    level.put("RadialSaw", "r", waypoints=level.waypoints("34"))
    # Outside, a saw guards the way up the tower's face to the balcony: the quick way to the second storey, past
    # coins, with none of the first storey's health. Saw, balcony and door hang just under the sea wall's bridge, above
    # all that the quay shows on the way in at the lower door, so that neither sits under the status bar or the pause
    # button there; they come into view as the pack lifts him up the face. Inside, the door drops him to the floor.
    level.put("RadialSaw", "v", waypoints=level.waypoints("56"))
    level.put("LaserBeam", "y", name="lowLaser", angle=180, delay=3, duration=1)
    level.put("LaserBeam", "z", name="highLaser", angle=0, delay=3, duration=1)
    level.put("Cannon", "n")
    level.put("TripleCannon", "t")
    # Updraughts lift him onto the quay wall and up two storeys, so that the pack is spent on the flights past lasers
    # and saws.
    level.fill("Fan", "f")
    # The buttress is false wall all through; a coin at its foot hints at it. Inside: coins, and a power-up that comes back.
    level.put("Coin", [(28, 34), (22, 34), (24, 34), (22, 35), (24, 35)])
    level.put("Respawner", (23, 33), objectTypeToCreate="RandomPowerUp", delay=10)
    # The quay wall is a hollow store that looks solid until he drops in through the false floor at the ledge's edge,
    # where a coin sits. Its panel reaches over the rims of the stone round it, so that it reads as one block with the
    # quay beneath.
    level.secret((16, 5, 2, 3), (15.5, 2.75, 13, 5.5))
    level.put("Coin", [(x, 3) for x in range(19, 27, 2)] + [(20, 4), (24, 4)])
    # A gull keeps watch on the corner turret of the roof, where a spare burst of the pack reaches a coin.
    level.put("Bird", "i")
    level.light("L", reach=4.9)
    # Moonlight falls in at the windows, against the torches' warmth.
    level.spot([(27, 22), (53, 31), (33, 46), (53, 52)], reach=8, angle=-90, fov=70, color=MOONLIGHT,
               castShadows=False)
    # The quay and the tower each hold the camera, which keeps it off the ground beneath the floors. The quay's
    # reaches up past the balcony, so that the way up outside stays in view.
    level.room((0, 1, 22, 26))
    # Inside, the windows look out over the moonlit sea, without the quay's dark front.
    level.room((19, 3, 45, 67), backgroundImageFront="bkg4Back.png")
    level.write(out)

