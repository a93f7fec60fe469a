"""The shrine and the bamboo below it, where the ninja learns to run, jump and climb."""

from mapmaker import CampaignLevel

GRID = r"""
#                                                                                                                                  #
#                                                                                                                                  #
#                                                                                                                                  #
#                                                                                                                                  #
#                                                                                                                     ##############
#                                                                                                                   ################
#                                                                                                                   ################
#                                                                                           =========        cc      ..............#
#                                                                                           |       |       ====     ....L......L..#
#                                                                                           |      c|       |  |     ..............#
#                                                                                           |       |       |  |     ..............#
#                                                                                           |    c  |   K f |  | T   ...e.....E....#
#                                                                                           |      #################################
#                                                                                           |      #################################
#                                                                                           |   c  #################################
#                                                                                           |      #################################
#                                                                            c   T n K  Hi  |      #################################
#                                                      c c                    ###############   c  #################################
#                                                                            c###############      #################################
#                                                                             ###############      #################################
#             cc               c            c        c     c                 c###############   c  #################################
#            ====       c    c   c             f K p        i T  n            ###############      #################################
#            |  |          fi     p T      c #########     #########         c###############      #################################
#            |  |     c   c###   ######      #########     #########          ###############      #################################
#            |c | c  n    ####   ######      #########     ##.......          ###############      #################################
# T P pf a S |  |f #### T #### n ######  b   #########  n  ##.Hccc..  f  d p  ##################J###################################
####################################################################################################################################
####################################################################################################################################
####################################################################################################################################
####################################################################################################################################
"""
TITLE = ("The Silent Shrine", "Le sanctuaire muet", "Il santuario muto", "Der stille Schrein", "El santuario mudo",
         "Умолкшее святилище", "고요한 신전", "静まる社", "寂靜的神社", "寂静的神社")
ERRAND = [
    ("Sensei", "Brass machines came in the night and stole the storm from our shrine. No storm, no rain. (X: next)",
     "Des machines de laiton ont volé cette nuit la tempête du sanctuaire. Sans elle, pas de pluie. (Touche X)",
     "Stanotte macchine d'ottone hanno rubato la tempesta del santuario. Senza, niente pioggia. (Premi X)",
     "Messingmaschinen haben nachts den Sturm aus dem Schrein gestohlen. Ohne Sturm kein Regen. (Drücke X)",
     "Unas máquinas de latón robaron anoche la tormenta del santuario. Sin ella no hay lluvia. (Pulsa X)",
     "Ночью латунные машины украли бурю из святилища. Нет бури, нет и дождя. (Нажми X)",
     "간밤에 황동 기계들이 신전의 폭풍을 훔쳐 갔다. 폭풍이 없으면 비도 없지. (X 키)",
     "昨夜、真鍮の機械が社の嵐を盗んでいった。嵐がなければ雨も降らぬ。（Xキー）",
     "昨夜，黃銅機器偷走了神社的風暴。沒有風暴就沒有雨。（按 X）", "昨夜，黄铜机器偷走了神社的风暴。没有风暴就没有雨。（按 X）"),
    ("Sensei", "Bring it home. Run with the arrow keys or A and D. Jump with Space: hold it to go higher.",
     "Ramène-la. Cours avec les flèches et saute avec Espace : plus tu appuies, plus tu montes.",
     "Riportala a casa. Corri con le frecce e salta con Spazio: più lo tieni, più sali.",
     "Hol ihn zurück. Lauf mit den Pfeiltasten, spring mit der Leertaste: je länger, desto höher.",
     "Tráela de vuelta. Corre con las flechas y salta con Espacio: cuanto más lo mantengas, más alto.",
     "Верни её. Беги стрелками, прыгай пробелом: чем дольше держишь, тем выше.",
     "되찾아 오너라. 방향키로 달리고 스페이스로 뛴다. 오래 누를수록 높이 뛰지.",
     "取り戻すのじゃ。矢印キーで走り、スペースで跳ぶ。長く押すほど高く跳べる。",
     "把它帶回來。用方向鍵奔跑，按空白鍵跳躍，按得越久跳得越高。", "把它带回来。用方向键奔跑，按空格键跳跃，按得越久跳得越高。"),
]
DOUBLE_JUMP = ("Ninja", "Too high for one jump. I will jump again in the air.", "Trop haut pour un saut. Je ressaute en l'air.",
               "Troppo alto per un salto. Salterò di nuovo in aria.", "Zu hoch für einen Sprung. Ich springe in der Luft noch mal.",
               "Muy alto para un salto. Saltaré otra vez en el aire.", "Одного прыжка мало. Прыгну ещё раз в воздухе.",
               "한 번으로는 안 되겠군. 공중에서 한 번 더 뛰자.", "一度では届かない。空中でもう一度跳ぼう。",
               "跳一次不夠高，在空中再跳一次。", "跳一次不够高，在空中再跳一次。")
WALL_JUMP = ("Ninja", "A cliff. I hold on by pushing against it, and jump, and jump again.",
             "Une falaise. Je m'y accroche en poussant contre elle, et je saute, encore et encore.",
             "Una rupe. Mi aggrappo spingendo contro la parete, e salto, e salto ancora.",
             "Eine Felswand. Ich drücke mich dagegen und springe, wieder und wieder.",
             "Un acantilado. Me agarro empujando contra él, y salto una y otra vez.",
             "Скала. Прижмусь к ней и буду прыгать снова и снова.", "절벽이군. 벽 쪽으로 밀어 매달린 뒤 뛰고 또 뛰자.",
             "崖だ。壁に向かって張りつき、跳んで、また跳ぶ。", "是懸崖。朝牆壁推就能攀住，然後一跳再跳。",
             "是悬崖。朝墙壁推就能攀住，然后一跳再跳。")
DOOR = ("Ninja", "Oil on the steps: they went this way. C opens a door, and Esc lets me rest.",
        "De l'huile sur les marches : c'est par là. C ouvre une porte, Échap me laisse souffler.",
        "Olio sui gradini: sono passati di qui. C apre una porta, Esc mi fa riposare.",
        "Öl auf den Stufen: hier ging es lang. C öffnet Türen, Esc gönnt mir eine Pause.",
        "Aceite en los escalones: pasaron por aquí. C abre puertas y Esc me da un respiro.",
        "На ступенях масло: они прошли здесь. C открывает двери, Esc даёт передышку.",
        "계단에 기름 자국. 이쪽으로 갔군. C로 문을 열고 Esc로 쉰다.", "段に油の跡。こっちだ。Cで扉を開け、Escでひと休み。",
        "台階上有油漬，他們往這邊走了。按 C 開門，按 Esc 休息。", "台阶上有油渍，他们往这边走了。按 C 开门，按 Esc 休息。")


def make(out):
    level = CampaignLevel(0, "forest", GRID, TITLE, weather="godRays")
    level.person("Sensei", "S")
    level.talk("a", *ERRAND)
    level.talk("b", DOUBLE_JUMP)
    level.talk("d", WALL_JUMP)
    level.talk("e", DOOR)
    level.put("Trampoline", "J")
    level.fill("OneShotSensor", (66, 4, 1, 2), linkedTo=level.fill("SecretPanel", (61, 4, 6, 2)))
    for profile, mark in (("Tree", "T"), ("Flowers", "f"), ("Fern", "n"), ("Plant", "p"), ("Bird", "i")):
        level.put(profile, mark)
    level.light("L")
    level.room()
    level.write(out)
