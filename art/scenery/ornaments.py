"""The small things that the tilesets scatter: they have no outline, so that nobody takes them for objects."""

from kit import *

GRASS = strip("""
    ......e.......  ..............  ...p..........  .......y...
    ..e...g....e..  ....e......e..  ..plp....w....  ......yly..
    ..g..eg....g..  .e..g..e..eg..  ...p..e.wyw...  ..e....y...
    .eg..gG..e.g.e  .g.eg..g..gG..  ...g..g..w..e.  ..g.e..g..e
    .gGg.gGg.ggG.g  .gggG.gG.ggG.e  .g.Gg.gG.g.gg.  .gG.g.gG.gg
""")
VINES = strip("""
    GFG...GGF..G  .FGG..GF..
    .G....gG...G  ..G....G..
    gG.....G..gG  ..Gg..gG..
    .Gg....Gg...  ..G....G..
    .G....gG....  .gG....g..
    .e.....G....  ..Gg......
    .......Gg...  ..G.......
    .......e....  .eG.......
    ............  ..e.......
""")
RUBBLE = strip("""
    ...........  ...........  ..qqQ.....
    ..ttn......  ...........  .qqQQQ..qQ
    .tnnnN..tn.  .tn...ttnN.  ...t....t.
    nnnNNN.nnNN  nnNN.nnNNNN  ...t....t.
""")
DRIPSTONES = strip("""
    33221.3321  .3321..321.  321.33221.21
    .321..321.  .321...32..  .2..3321..2.
    .321...2..  ..3.....2..  .2...321....
    ..31...2..  ..2........  .....32.....
    ..3.......  ...........  .....32.....
    ..3.......  ...........  ......2.....
    ..2.......  ...........  ......2.....
""")
CRYSTALS = grid("""
    .....i......
    ....icb.....
    ....icb...i.
    .i..icb..icb
    icb.icb.icb.
    .icbicbicb..
    ..icicbcbB..
    ..BbcbbbBB..
""")
MUSHROOMS = grid("""
    ..prrr......
    .prwrrR.....
    prrrrwRR.pr.
    RRRRRRRmprwR
    ...st...RRRm
    ...st....s..
    ...st....s..
""")
STONE_LANTERN = grid("""
    .....4......
    ....443.....
    ..4444333...
    44443333322.
    ..3yly2y2...
    ..3yoy2o2...
    .444333322..
    ...33222....
    ....432.....
    ....432.....
    ....432.....
    ...44322....
    ..4433322...
""")
FENCE = grid("""
    ..tn.......tn...
    ..nN.......nN...
    ttttttttttttttt.
    NNnNNNNNNNNnNNN.
    ..nN.......nN...
    ttttttttttttttt.
    NNnNNNNNNNNnNNN.
    ..nN.......nN...
    ..nN.......nN...
""")
FERN = grid("""
    ......e.......
    ..e...ge...e..
    .egg..gG..ggG.
    e..gg.gG.gG..G
    ..e.gGgGgG.g..
    .eggggGGGGGGG.
    e...gGGGFG...G
    ......GF......
""")
PICKAXE = grid("""
    ...4443.....
    .443.n32....
    43...nN.2...
    .....nN.....
    .....nN.....
    .....nN.....
    ....3nN2....
    ..433y3221..
    .43o33322y1.
    4333322o2211
""")
BONES = grid("""
    ..555........
    .55554.......
    .5151.4....4.
    .55554.455554
    ..4.4.4....4.
""")
SNOWMAN = grid("""
    ....222....
    ...22221...
    ...wwwi....
    ..ww1w1i...
    ..wwwwooo..
    N..wwii...N
    .NvvvvVV.N.
    ..wwwwvcN..
    .wwww1wic..
    .wwwwwwic..
    .iwww1iic..
    ..iiiicc...
""")
SAPLING = grid("""
    .....w.....
    ....wwG....
    ...wGGGF...
    ....GGF....
    ...wwwGF...
    ..wwGGGGF..
    ...GGGFF...
    ..wwwGwwF..
    .wwGGGGGFF.
    wGGGGGGFFFF
    .....N.....
    .....N.....
""")
DRIFTS = strip("""
    .............  ...t..........  ..........
    ....www......  .t.t.t........  ......ww..
    ..wwwwwwi..w.  ..nnn....www..  .ww..wwwi.
    wwwwwwiiiiwwi  .wwwww.wwwwiii  wwwiwwwiii
""")
VALVE = grid("""
    ..rrrrrR....
    .....3......
    ....yON.....
    ..yyyOOOON..
    .yOONNNNOON.
    .yON....yON.
    .yON....yON.
    yyOON..yyOON
    .yON....yON.
""")
FLASKS = grid("""
    .55......5....
    .44..55..4....
    .e4..44..4....
    eegG.xv.icb...
    eggG.xv.cbB...
    tttttttttttttn
    NNNNNNNNNNNNND
    .nN........nN.
    .nN........nN.
    .nN........nN.
""")
CONSOLE = grid("""
    44444444443
    4FFFFFFFF32
    4FFeFFFFF32
    4eeFeFeee32
    4FFFFeFFF32
    43333333332
    43r3y3q3332
    32222222221
    .321111321.
    .322222221.
    .322222221.
""")
SCRAP = strip("""
    ..........  ............  ..........
    ..........  ....1111....  .3........
    .332......  ..11....11..  .32222223.
    .2.1...32.  11........13  .2......1.
""")
CABLES = strip("""
    1.............1  .3.....  32.......32
    1.............1  323....  .2.......2.
    .1...........1.  .3.....  .R.......R.
    ..11.......11..  323....  ..RR...RR..
    ....1111111....  .3.....  ....mmm....
    ...............  323....  ...........
    ...............  .2.....  ...........
""")
ANCHOR = grid("""
    ....43.....
    ...4..2....
    ....32.....
    ..443322...
    ....42.....
    ....42.....
    4...42...3.
    43..42..32.
    .43.42.32..
    ..443322...
""")
BOLLARD = grid("""
    4443332.......
    .33221........
    .tnttn........
    .ntnnNt..tttn.
    .33221.ttnnnnN
    4333221.nttnnN
""")
SPEARS = grid("""
    .5...5...5.
    .54..54..54
    .43..43..43
    .R...R...R.
    .n...n...n.
    .n...n...n.
    tttttttttttn
    NnNNNnNNNnND
    Nn...n...n.D
    Nn...n...n.D
    Nn...n...n.D
    NNNNNNNNNNND
""")
BANNER = grid("""
    tnnnnnnnnN
    .RRRRRRRm.
    .RRRyRRRm.
    .RRyyyRRm.
    .RyyRyyRm.
    .RRyyyRRm.
    .RRRyRRRm.
    .RRRRRRRm.
    .RRRRRRRm.
    .RRR..RRm.
    .RR....Rm.
    .R......m.
""")
PAPER_LANTERN = grid("""
    ...1..
    ...1..
    ..DDD.
    .orrRR
    .ylorR
    .ylorR
    .orrRR
    ..DDD.
    ...y..
""")
LATTICE = grid("""
    nnnnnnnnnN
    nttNttNttD
    nttNttNttD
    nNNNNNNNND
    nttNttNttD
    nttNttNttD
    nNNNNNNNND
    nttNttNttD
    nttNttNttD
    NDDDDDDDDD
""")
ARROW_SLIT = grid("""
    ..333..
    .31112.
    31UUU12
    31UwU12
    31UUU12
    31UUB12
    31BBB12
    31BBB12
    4444333
""")
VENT = grid("""
    3333333332
    3111111121
    3333333321
    3111111121
    3333333321
    3111111121
    2111111111
""")
GAUGE = grid("""
    ..yyyO..
    .y5555O.
    y555R54N
    y55R554N
    O555554N
    .O4444N.
    ..ONNN..
    ...ON...
    ...ON...
""")
CRACK = grid("""
    ..k.....
    ..k.....
    ...k..k.
    ...kkk..
    ..k..k..
    .k....k.
    ......k.
""").faded(0.5)
ORE = grid("""
    ..y.....
    .yO...y.
    ....yyO.
    .O..ON..
    ..y.....
""")
FOSSIL = grid("""
    ..tttt..
    .t....t.
    t..tt..t
    t.t..t.t
    t.t.t..t
    .t....t.
    ..t.....
""")
COG = grid("""
    ...yy...
    .yyOOOO.
    .yO..ON.
    yO....ON
    yO....ON
    .OO..ON.
    .ONNNNN.
    ...NN...
""")


def shrub(ramp):
    return compose(16, 10, (ball(9, 9, ramp), 1, 3), (ball(8, 8, ramp), 8, 4), (ball(9, 9, ramp), 4, 0),
                   (ball(7, 7, ramp), 2, 6), (ball(7, 7, ramp), 7, 6))


def boulder(ramp):
    return compose(15, 8, polygon(11, 9, [(0, 8), (1, 3), (4, 0), (8, 1), (10, 8)], ramp), (ball(6, 6, ramp), 9, 4))
