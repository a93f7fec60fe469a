"""The stormy docks, and a borrowed tank to knock at the fortress's four gates."""

from mapmaker import CampaignLevel

GRID = r"""
#                                                            ####                  ####                              ####            ####           ############
#                                                            ####                  ####                              ####            ####           ############
#                                                            ####                  ####                              ####            ####           ############
#                                                            ####                  ####                              ####            ####           ############
#                                                            ####                  ####                              ####            ####           ############
#                                                            ####                  ####                              ####            ####           ############
#                                                            ####                  ####                              ####            ####           ############
#                                                            ####                  ####                              ####            ####           ############
#                                                            ####                  ####                              ####            ####           ...........#
#                                                            ####                  ####                              ####            ####           ....L......#
#    L                   c              L                     WW  L                 WW  L           L                 WW  L           WW            ...........#
#                  c   c   c                                  WW                    WW                                WW              WW            ...........#
#                c   c                              c c c c   WW  c   c   c   c     WW                      c c c c   WW  c   c   c   WW     H      ......E....#
#  P                 ===            K a  G H    T       b   X WW      g    b  n   X WW         H K      T        b  X WW      g  n  X WW   #####################
###########   ====   | |   ====   ##############################################################################################################################
###########                       ##############################################################################################################################
###########        h      h       ##############################################################################################################################
###########                       ##############################################################################################################################
################################################################################################################################################################
################################################################################################################################################################
"""
TITLE = ("The Docks", "Les quais", "I moli", "Die Docks", "Los muelles", "Причалы", "부두", "波止場", "碼頭", "码头")
TURNCOAT = [
    ("Guard", "Halt! Oh, never mind. He has not paid us since spring, and my mother's rice is dying.",
     "Halte ! Oh, et puis zut. Il ne nous paie plus depuis le printemps, et le riz de ma mère se meurt.",
     "Alt! Oh, lascia stare. Non ci paga dalla primavera, e il riso di mia madre sta morendo.",
     "Halt! Ach, egal. Er zahlt seit dem Frühling nicht, und der Reis meiner Mutter verdorrt.",
     "¡Alto! Bah, da igual. No nos paga desde la primavera, y el arroz de mi madre se seca.",
     "Стой! А, ладно. Он не платит нам с весны, а у матушки гибнет рис.",
     "멈춰! 아니, 됐다. 봄부터 월급도 못 받았고 어머니 논은 말라 가거든.", "止まれ！…いや、もういい。春から給料なしで、おふくろの稲も枯れかけだ。",
     "站住！唉，算了。他從春天起就沒發餉，我娘的稻子也快枯了。", "站住！唉，算了。他从春天起就没发饷，我娘的稻子也快枯了。"),
    ("Guard", "The tank is unlocked. Knock from a distance: its shells spare nobody.",
     "Le char est ouvert. Frappe de loin : ses obus n'épargnent personne.",
     "Il carro è aperto. Bussa da lontano: i suoi colpi non risparmiano nessuno.",
     "Der Panzer ist offen. Klopf aus der Ferne an: seine Granaten schonen keinen.",
     "El tanque está abierto. Llama desde lejos: sus obuses no perdonan a nadie.",
     "Танк не заперт. Стучи издалека: его снаряды никого не щадят.", "전차는 안 잠겼어. 멀리서 두드려. 포탄은 아무도 안 봐주니까.",
     "戦車の鍵は開いてる。離れてノックしろ。砲弾は誰にも容赦しない。", "戰車沒上鎖。離遠點再敲門，砲彈可不長眼。",
     "坦克没上锁。离远点再敲门，炮弹可不长眼。"),
]


def make(out):
    level = CampaignLevel(12, "fortress", GRID, TITLE, weather="storm", levelZoom=0.75)
    level.fill("Water", (11, 2, 23, 3))
    level.put("Fish", "h")
    level.person("Guard", "G")
    level.talk("a", *TURNCOAT)
    level.put("Tank", "T", shift=(0, -0.4), serializable=False)
    level.put("SimplePatroller", "b")
    level.put("ShieldSoldier", "g", flipped=1)
    level.put("Cannon", "n")
    level.put("DestructibleBrick", "W", hp=2)  # one blast clears a way
    level.light("L", reach=4.9)
    level.room((0, 2, 160, 18))
    level.write(out)
