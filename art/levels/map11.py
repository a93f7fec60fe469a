"""The mega-bot's hall, and the run up the belts to the roof once the factory starts to count down, with a vault over
the foundry floor. The shop floor runs on seventeen metres from the checkpoint to the hall's gate, so that the
checkpoint's word has faded before the mega-bot wakes. On the way stands a press too tall for one jump, climbed by a
step: he leaves the floor for a thin platform, as he must when the mega-bot's cannon glows."""

from mapmaker import CampaignLevel

GRID = r"""
########################################======================#######################################################################################
#.....................................##                      ##....................................................................................#
#..    .....    .....    .....    ....##                      ##..   ...........   ...............   ...........   .........   .........   .........#
#..    .....    .....    .....    ....##                      ##..   ..A........   ......A........   ....A......   ......A..   ..A......   ....A....#
#..    .....    .....    .....    ....##                      ##..   ...........   ...............   ...........   .........   .........   .........#
#..    .....    .....    .....    ....##                      ##....................................................................................#
#.....................................##     L          L     ##........................##########..................................................#
#.....................................##                      ##........................##########........................................c.c.......#
#.....................................##                      ##.....L..................%%......##.......L..........................................#
#...................c.c.c.c...........##                      ##................c.c.c.c.%%......##......................c.c.c.c.c.c............E....#
#..................--------...........##                      ##...........---.===================.....................zzzzzyyyyyzzzzz./#############
#.....................................##                      ##....................................................................../##...........#
#....L........L---......L........L....##                      ##.......---.........................................---.............../###...........#
#.....................................##                      ##.......................................................c.c.c....^^../####...........#
#...........................######....##------                ##.................c.c.................c.c.c.c...../###<<<<<<<<<<##########...........#
#..........---...........---#....#......       +              .....---.......##.c...c.........###.............../##.................................#
#...........................#....#......    ------            ...............##...............###............../###......L...................L......#
#..Pa..H..............K.....#....#.....[            !   1 b2  ].............K##......^^^......###v............/####~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~#
####################################################################################################<<<<<<<<<<#######################################
#####################################################################################################################################################
"""
TITLE = ("The Foreman", "Le contremaître", "Il caporeparto", "Der Vorarbeiter", "El capataz", "Прораб", "작업 반장", "工場長",
         "工頭", "工头")
PLAN = ("Ninja", "Cannon glowing: get off the floor. Coil glowing: keep moving.",
        "Canon qui luit : quitter le sol. Bobine qui luit : bouger.",
        "Cannone acceso: via dal pavimento. Bobina accesa: muoversi.",
        "Glüht die Kanone: runter vom Boden. Glüht die Spule: bewegen.",
        "Si brilla el cañón, fuera del suelo. Si brilla la bobina, muévete.",
        "Светится пушка — прочь с пола. Светится катушка — двигайся.",
        "대포가 빛나면 바닥을 떠나고, 코일이 빛나면 계속 움직이자.",
        "大砲が光ったら床を離れ、コイルが光ったら動き続ける。",
        "大砲發光就離開地面，線圈發光就別停下。",
        "大炮发光就离开地面，线圈发光就别停下。")
VAULT = (89, 10, 8, 3)  # the vault and its lining
VAULT_HEALTH = 60  # twice a common pack: the reward for the detour
VAULT_LAMP = (92, 11)  # dark until the vault is found
ALARM_LIGHT = {"color": (1, 0.2, 0.15), "lightType": "LightTypePulse", "frequency": 0.3, "minBrightness": 0.2}


def make(out):
    level = CampaignLevel(11, "factory", GRID, TITLE, levelZoom=0.7)
    level.talk("a", PLAN)
    level.arena("MegaBotBoss", "b", shift=(0, 2), hp=700, waypoints=level.waypoints("12"))
    level.fill("OneSidedPlatform", "-")
    for mark in "zy":  # neighbours that crumble one after the other, not all at the first touch
        level.fill("CrumblingPlatform", mark)
    level.put("Trigger", "v", size=(1, 7), script="selfDestruction")
    level.fill("ConveyorBelt", "<", speed=-2.5)
    level.lava("~", [(x, 2) for x in (120, 130, 142)])
    level.light("L", reach=9, maxBrightness=0.6)
    level.light("A", reach=8, **ALARM_LIGHT)
    # The vault over the foundry floor is hollow behind two columns of false wall, and its panel, the colour of the
    # brick around it, fades as he walks in and its lamp comes on over a zigzag of coins. Its health lies at the far
    # end, which is the farthest from the countdown: the way back out, down past the spikes and up to the trigger
    # outlasts its message.
    level.secret((89, 10, 1, 2), VAULT)
    level.put("Coin", [(x, 10 + x % 2) for x in range(90, 95)])
    level.put("HPItem", (95, 10), hp=VAULT_HEALTH)
    level.light(VAULT_LAMP, reach=6, maxBrightness=1)
    level.write(out)
