"""The talking characters. Each frame is 24 pixels square, and the floor lies 8 pixels below its centre."""
from kit import *

SENSEI_HEAD, SENSEI_HEAD_TALKING = strip("""
    ......tl......  ......tl......
    ....ttlltn....  ....ttlltn....
    ..ttlltttnnn..  ..ttlltttnnn..
    tttttttnnnnnnN  tttttttnnnnnnN
    ...NtwwtwwN...  ...NtwwtwwN...
    ...5sskssks...  ...5sskssks...
    ...5swwwtww...  ...5swwwtww...
    ....5wwwww5...  ....5wwmmw5...
    .....5www5....  .....5www5....
    ......5w5.....  ......5w5.....
    .......5......  .......5......
""")
SENSEI_BODY = grid("""
    ..xvvvvvV...
    .xvvvvvvVV..
    .xvVvvvvvvvs
    .vvVyyyyOVV.
    .xvvvvyvV...
    xvvvvvvvVV..
    VVVVVVVVVV..
    ..nn...nn...
""")
STAFF = grid("tn. n.n .nN" + " .n." * 11)

TINKERER_HEAD, TINKERER_HEAD_TALKING = strip("""
    ....oyooO...  ....oyooO...
    oo.NyiyNyiy.  oo.NyiyNyiy.
    yoONOcONOcO.  yoONOcONOcO.
    oOOoooosooO.  oOOoooosooO.
    O..Ossksskt.  O..Ossksskt.
    ...Ospkssks.  ...Ospkssks.
    ....tssRRs..  ....tssmms..
    .....tsss...  .....tsRs...
""")
TINKERER_BODY = grid("""
    ..5q55q4..
    .55qqqq44s
    .s.qyqQ...
    ...NNyN...
    ...qQqQ...
    ..NNn.Nn..
""")
WRENCH = grid("5.4 554 .4. .4. .3.")

GUARD_HEAD, GUARD_HEAD_TALKING = strip("""
    ...rr.....  ...rr.....
    ..Rr54....  ..Rr54....
    ..45w443..  ..45w443..
    .45544433.  .45544433.
    3333333322  3333333322
    .NNssksskt  .NNssksskt
    .Ntsskstk.  .Ntsskstk.
    ..tsDDDDD.  ..tsDDDDD.
    ...tssss..  ...tsmms..
""")
GUARD_BODY = grid("""
    .54geeg43..
    .4ggggggGgs
    .sGgyygG...
    ..NNNyNN...
    ..gGGGGG...
    ..11..11...
    ..DNN.DNN..
""")
SPEAR = grid(".w. .5. 554 .4. ryr" + " .n." * 14)

SENSEI_PORTRAIT = grid("""
    ........tltn........
    ......ttlltnnn......
    ....ttllttttnnnn....
    ..ttlltttttnnnnnnN..
    tttttttttnnnnnnnnnNN
    .NNNNNNNNNNNNNNNNNN.
    ....5nnnnnnnnnnn....
    ...55twwwwttwwwwt...
    ...5wwwwsssssswwww..
    ...tw5skksssskks5w..
    ...tsssssstssssst...
    ....tspssttnsspst...
    ....5swwwwwwwwww5...
    ...xwwww5mmm5wwwwV..
    .xxvw5wwwwwwwww5wVV.
    xvvvvV5wwwwwww5VvvVV
    xvvvvvV5ww5ww5VvvvVV
    vvVvvvvV5www5VvvvVVV
    vvVvvvvvV5w5VvvvvVVV
    vvVvvvvvvV5VvvvvvVVV
""")
TINKERER_PORTRAIT = grid("""
    .......ooyyooO......
    .oo...oyyoooooOO....
    oyoO.oOyyyOoOyyyO...
    oyoqNNyiicyNyiicyN..
    ooOqNNyiccyNyiccyN..
    oOO.ooOyyyOoOyyyOO..
    oO..oyoooosooooooO..
    O...ooosssssosssoO..
    ....oOskkksssskkkO..
    ....OtswQksssswQks..
    ....OtswQQsssswQQs..
    .....tppsssstssspp..
    .....tsssRssssRs3s..
    ......tsssRwwRsst...
    .......ttsssssst....
    .....555ttttt544....
    ...55qq55sst55qQ44..
    ..555qq5555555qQ444.
    ..554qyqqqqqqqyQ344.
    ..554qqqqQQQqqqQ344.
""")
GUARD_PORTRAIT = grid("""
    ......Rrrp..........
    .....RR.ryO.........
    ......45ww5443......
    ....455ww5544433....
    ...4555555444433....
    ...45555444444332...
    .444y444y444y33y332.
    .222222222222222222.
    ...DNtDDDtttDDDtN...
    ...DNsswkssswksst...
    ...tNsswksttwksst...
    ...ttsssstpptssst...
    ....tsDNNNDDNNNDt...
    ....tDNDDDssDDDND...
    .....ttsssRRssst....
    ..554GtttttttttG543.
    .5w543ggeeeeggG55432
    .55443gggeyygggG4432
    .33322ggggyOgggG3222
    .ggGGgggggggggggGGGG
""")


def person(out, name, heads, body, tool, portrait, head_x, tool_x, neck, tool_lift=0):
    """`neck` is the row of the head that meets the shoulders."""
    floor = 19

    def figure(head, nod=0, raised=0):
        return compose(24, 24, (tool, tool_x, floor - tool.height - tool_lift - raised), (body, 7, floor - body.height),
                       (head, head_x, floor - body.height - neck + nod)).outlined(grow=False)

    quiet, talking = heads
    prefix = name.lower()
    idle = out.animation(f"{prefix}_idle", 0.45, [figure(quiet), figure(quiet), figure(quiet, 1), figure(quiet, 1)])
    talk = out.animation(f"{prefix}_talk", 0.14, [figure(talking, 0, 1), figure(quiet, 0, 1), figure(talking, 1),
                                                  figure(quiet)])
    looks = dict(sprite=f"{prefix}_idle0.png", animations=[idle, talk],
                 portrait=out.frame(f"{prefix}Portrait.png", portrait.outlined()))
    attributes = {"type": "NPC", "radius": 1.0, "hp": 1, "serializable": True, "script": f"{prefix}Idle"}
    out.profile(name, attributes, **looks)
    return attributes, looks


def make(out):
    person(out, "Sensei", (SENSEI_HEAD, SENSEI_HEAD_TALKING), SENSEI_BODY, STAFF, SENSEI_PORTRAIT, 5, 18, 8)
    person(out, "Tinkerer", (TINKERER_HEAD, TINKERER_HEAD_TALKING), TINKERER_BODY, WRENCH, TINKERER_PORTRAIT, 5, 16, 8, 4)
    attributes, looks = person(out, "Guard", (GUARD_HEAD, GUARD_HEAD_TALKING), GUARD_BODY, SPEAR, GUARD_PORTRAIT, 7, 17, 9,
                               -1)
    out.profile("NPC", attributes, **looks)

    out.text("Player", "Ninja", "Ninja", "Ninja", "Ninja", "Ninja", "Ниндзя", "닌자", "忍者", "忍者", "忍者")
    out.text("Sensei", "Sensei", "Senseï", "Sensei", "Sensei", "Sensei", "Сэнсэй", "사부", "師匠", "師父", "师父")
    out.text("Tinkerer", "Tinkerer", "Bricoleuse", "Inventrice", "Tüftlerin", "Inventora", "Мастерица", "발명가", "からくり師",
             "小工匠", "小工匠")
    out.text("Guard", "Guard", "Garde", "Guardia", "Wache", "Guardia", "Стражник", "경비병", "衛兵", "守衛", "守卫")
