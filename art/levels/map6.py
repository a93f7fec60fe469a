"""A mountain pass of rotten planks and updraughts, with a yeti at the top under an ice ledge with coins, a ledge to get
his breath back, and a chasm of spikes crossed on bounce blocks: low ones from its rim, or high ones, with coins, that
an updraught reaches from a rock step at the rim. Seen from the checkpoint, the fan on the step stands above the touch
stick and the first low block beyond it. Health waits on the far rim and on the roof of the hut; a kerbstone inside the
hut turns its penguin back short of the door, clear of the touch buttons. In the valley below the pass a snow ledge
leads up to an ice bridge with coins, over the floor where the first penguin walks. Past the first updraught, an ice
cave lies behind a false wall in the dip under the cliff."""

from mapmaker import CampaignLevel

GRID = r"""
#                                                                                                                                                                  #
#                                                                                                                                                                  #
#                                                                                                                                                                  #
#                                                                                                                                                                  #
#                                                                                                                                                                  #
#                                                                                                                                                                  #
#                                                                                                                                                                  #
#                                                                                                                                                                  #
#                                                                                                                      ff   c   c   c   c   c   c          c c c H #
#                                                                                                                      ff                         r      ###########
#                                                                                                                      ff r   r   r   r   r   r      cc   .........#
#                                                                                         c c                          ff                            ##   .........#
#                                                                         ff c            ===                          ff                                 .........#
#                                                                         ff                                           ff                                 ....L....#
#                                                                         ff                                           ##  c   c   c   c          ##      .........#
#                                                                         ff       /#\                         /#\    K##                                 .........#
#                                                                         ff    Ki/###\  C a ##     y  ##  H  /###\  ####  r   r   r   r  r  H   T  p     .H.#.E...#
#                                                                         ff   ##########################################                   ########################
#                                                                         ff    #########################################^^^^^^^^^^^^^^^^^^^########################
#                                                                         ff    #......................#############################################################
#                                                                         ff    #......................#############################################################
#                           c  c  c                  c    c               ff    #...............ccH....#############################################################
#                         ==========                                      ff    #....L.........====....#############################################################
#        cc                |      |             c   ---  ---   c          ff    #........cc............#############################################################
#       ====          c    |      |                                       ff    #.......====...........#############################################################
#       |  |         ###   |      |  i  K      ---            ---    K    ff    #..................L...#############################################################
#       |  |               |      | #########                      #########    %......................#############################################################
#    T  |  | P  ## H     T |p ##  | #########^^^^^^^^^^^^^^^^^^^^^^#.......#    %.ccc........p.........#############################################################
####################################################################################################################################################################
####################################################################################################################################################################
"""
TITLE = ("The Frozen Pass", "Le col gelé", "Il passo gelato", "Der Eispass", "El paso helado", "Ледяной перевал",
         "얼어붙은 고개", "凍てつく峠", "冰封山口", "冰封山口")
YETI = ("Ninja", "A yeti. Bullets only tickle it; fire hurts it, and me too.",
        "Un yéti. Les balles le chatouillent ; le feu le blesse, moi aussi.",
        "Uno yeti. I proiettili lo solleticano; il fuoco ferisce lui e me.",
        "Ein Yeti. Kugeln kitzeln ihn nur; Feuer verletzt ihn, und mich auch.",
        "Un yeti. Las balas le hacen cosquillas; el fuego lo hiere, y a mí.",
        "Йети. Пули его лишь щекочут; огонь ранит его, и меня тоже.",
        "설인이다. 총알은 간지러울 뿐, 불은 놈에게도 나에게도 아프다.",
        "雪男だ。弾はくすぐったいだけ。火はやつにも俺にも効く。",
        "是雪怪。子彈只能搔癢；火傷得了牠，也傷得了我。",
        "是雪怪。子弹只能搔痒；火伤得了它，也伤得了我。")
PASS_START, PASS_FLOOR = 79, 13  # the cliff's face, and the upper pass's floor
CLIFF_FACE = 2
# Coins up the first updraught, which show from its foot where it carries him.
UPDRAUGHT_COINS = [(74, 6), (75, 8), (74, 10)]
CAVE_END = 105
# From the checkpoint at its rim the chasm is seen whole and from farther off, so that the high blocks and the low ones,
# and the spikes under both, are in sight together. Its view reaches a row and a half into the rock under the spikes,
# so that the low blocks, the hut's door and the penguin by it stand clear of the touch buttons at the bottom right; the
# hut's roof is one slab thick, so that the rock stays under a quarter of the picture at its door.
CHASM_START, CHASM_ZOOM, CHASM_BOTTOM, CHASM_TOP = 117, 0.65, 9.5, 25
# Painted boards show what the first fan and the blocks over the chasm do: one on the checkpoint's block, beside the fan
# at its end, one where the pass drops to the chasm's rim. The fan stands on the block, above the touch buttons.
BOARDS = (("UpdraughtSign", (72, 4)), ("BounceSign", (115, 13)))


def make(out):
    level = CampaignLevel(6, "snow", GRID, TITLE)
    level.put("Penguin", "p")
    level.fill("CrumblingPlatform", "-")
    level.fill("Fan", "f")
    level.put("Coin", UPDRAUGHT_COINS)
    level.talk("a", YETI)
    level.chest("C", "FlameThrowerWeapon")
    level.put("Yeti", "y", shift=(0, 0.4))
    level.put("ReboundBlock", "r")
    level.put("Tree", "T")
    level.put("Bird", "i")
    for profile, place in BOARDS:
        level.put(profile, place, size=(1, 3))
    level.light("L")
    # The foot of the climb, with the cliff's false face in view; the upper pass down to its floor, and the chasm; the
    # ice cave under them.
    level.room((0, 0, PASS_START + CLIFF_FACE, level.grid.height))
    pass_height = level.grid.height - PASS_FLOOR + 2
    level.room((PASS_START, PASS_FLOOR - 2, CHASM_START - PASS_START, pass_height))
    chasm = (CHASM_START, CHASM_BOTTOM, level.grid.width - CHASM_START, CHASM_TOP - CHASM_BOTTOM)
    level.room(chasm, zoom=CHASM_ZOOM)
    level.room((PASS_START, 0, CAVE_END - PASS_START, PASS_FLOOR - 2))
    level.write(out)
