"""The stormy docks: a jetty and its crane over the fish, a warehouse roof over its hidden store, a borrowed tank to
knock at the fortress's four gates, down the steps of the sunken yard before the inner one, and the keep's shaft up to
the door."""

from mapmaker import CampaignLevel

GRID = r"""
#                                                                                                                                                                 ########################
#                                                                                                                                                                 ########################
#                                                                                                                                                                 ########################
#                                                                                                                                                                 #......................#
#                                                                                                                                                                 #..................L...#
#                                                                                                                                                                 #......................#
#                                                                                                                                                                 #....L.................#
#                                                                                                                                                                 #...........c.....E....#
#                                                                                                                                                                 #.........------########
#                                                                                                                                                                 #...................####
#                                                                                                                                                                 #......................#
#                                                                                                                                                                 #...------.............#
#                      L                                                                                                                                          #..........L...........#
#                           H   c c c c c                                                                                                                         #...........c.H........#
#                          ==============                                                  L                     L                                     L          #........c------.......#
#                            |                            c c b c                         ##                    ##                                                #.............uu.......#
#                            |                          ###########                       ##                    ##                                   ####         #.....c................#
#          L                 |                 L        #.........#     L                 ##                    ##                                   ####         #...------.............#
#                          c | c                      c #.........#             c  c  c   ##                    ##                                   ####         #.............L........#
#                 c          |                       ####.........#                       WW                    ##                                    WW          WW..........c..........#
#                c   c c  ========                 c #..#....######              |        WW                    ##  c c                      |        WW |  c c   WW........------.......#
#                  =====  |      |    c           ###...#...#..L..%              |        WW                    WW                           |        WW |        WW.....................#
#              PH  |   |  |      |          K     #.....#...#Hcccc%   a GH    T  |   K X  WW           |        WW               K   T ###  g|     X  WW |b    X  WW..K..................#
#################  |   |  |      |   ===  ####################################################         |        WW    H   ################################################################
#################  |   |  |      |   | |  #######################################################   g  | b   X  WW    ####################################################################
#################  | h |  |      |  h| |  ################################################################################################################################################
##########################################################################################################################################################################################
##########################################################################################################################################################################################
##########################################################################################################################################################################################
##########################################################################################################################################################################################
"""
TITLE = ("The Docks", "Les quais", "I moli", "Die Docks", "Los muelles", "Причалы", "부두", "波止場", "碼頭", "码头")
TURNCOAT = [
    ("Guard", "Halt! Oh, never mind. No pay and no rain since spring.",
     "Halte ! Oh, laisse. Ni paie ni pluie depuis le printemps.",
     "Alt! Oh, lascia stare. Niente paga né pioggia da primavera.",
     "Halt! Ach, egal. Kein Lohn und kein Regen seit dem Frühling.",
     "¡Alto! Bah, da igual. Ni paga ni lluvia desde la primavera.",
     "Стой! А, ладно. С весны ни жалованья, ни дождя.",
     "멈춰! 아니, 됐다. 봄부터 월급도 비도 없었거든.",
     "止まれ！…いや、いい。春から給料も雨もなしだ。",
     "站住！唉，算了。從春天起就沒餉也沒雨。",
     "站住！唉，算了。从春天起就没饷也没雨。"),
    ("Guard", "The tank is unlocked. Knock from the lamps: its shells spare nobody.",
     "Le char est ouvert. Frappe depuis les lampes : ses obus n'épargnent personne.",
     "Il carro è aperto. Bussa dai lampioni: i suoi colpi non perdonano.",
     "Der Panzer ist offen. Klopf von den Laternen: Granaten schonen keinen.",
     "El tanque está abierto. Llama desde las farolas: sus obuses no perdonan.",
     "Танк не заперт. Стучи от фонарей: его снаряды никого не щадят.",
     "전차는 안 잠겼어. 가로등에서 두드려. 포탄은 아무도 안 봐주니까.",
     "戦車の鍵は開いてる。街灯の所からノックしろ。砲弾は誰にも容赦しない。",
     "戰車沒上鎖。在路燈下敲門，砲彈可不長眼。",
     "坦克没上锁。在路灯下敲门，炮弹可不长眼。"),
]

YARD_LEFT, YARD_RIGHT = 94, 122
ROOM_BOTTOM, YARD_ROOM_BOTTOM, TOP = 5, 3, 30  # the yard's room reaches lower, to show its floor
KEEP_LEFT = 162
# A lamp post stands where the tank stops to fire at each gate, out of reach of the blast; its flare is brightest
# when the tank stands under it, in the middle of the picture.
GATE_LAMPS = [(81, 10), (103, 8), (141, 10), (153, 10)]  # just over the tops of the posts
GATE_LAMP_REACH = 9
KEEP_ZOOM = 0.85  # the shaft is narrower than the docks: closer in, so that running never shows past its walls
KEEP_TOP = 28  # just over the shaft's ceiling
UNDER_PLANKS = 0.6  # a bat roosting under a ledge hangs from its planks, which lie at the top of their row
STORE = (61, 7, 5, 2)  # the warehouse's store, behind the false wall at the foot of its right side


def make(out):
    level = CampaignLevel(12, "fortress", GRID, TITLE, weather="storm", levelZoom=0.75)
    level.fill("Water", (17, 4, 25, 2))
    level.put("Fish", "h")
    level.fill("Rope", (35, 11, 1, 4))
    level.person("Guard", "G")
    level.talk("a", *TURNCOAT)
    level.put("Tank", "T", shift=(0, -0.4), serializable=False)
    level.put("SimplePatroller", "b")
    level.put("ShieldSoldier", "g", flipped=1)
    level.put("DestructibleBrick", "W", hp=2)  # one blast clears a way
    level.fill("OneSidedPlatform", "-")
    # A pair roosts under the far end of the third ledge, in sight from the foot of the shaft: they wake as he
    # reaches the first ledge and follow him up, instead of scrolling in under the HUD as he climbs.
    level.put("Bat", "u", shift=(0, UNDER_PLANKS))
    level.secret(STORE, STORE)
    level.light("L", reach=4.9)
    level.light(GATE_LAMPS, reach=GATE_LAMP_REACH, maxBrightness=1)
    level.room((0, ROOM_BOTTOM, YARD_LEFT, TOP - ROOM_BOTTOM))
    level.room((YARD_LEFT, YARD_ROOM_BOTTOM, YARD_RIGHT - YARD_LEFT, TOP - YARD_ROOM_BOTTOM))
    level.room((YARD_RIGHT, ROOM_BOTTOM, KEEP_LEFT - YARD_RIGHT, TOP - ROOM_BOTTOM))
    level.room((KEEP_LEFT, ROOM_BOTTOM, 24, KEEP_TOP - ROOM_BOTTOM), zoom=KEEP_ZOOM)
    level.write(out)
