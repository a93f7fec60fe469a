"""The music: one loop of sixteen bars for the menu, each kind of place and the bosses."""
from kit.sequencer import BASS, BELL, CHIP, FLUTE, GROWL, HORN, LEAD, PLUCK, Song

FIRST_HALF, SECOND_HALF = range(8), range(8, 16)
ONCE = "x..............."


def mark_halves(song, fill):
    """A roll leads into each half and a cymbal opens it."""
    song.drums(bars=(7, 15), **{fill: "..........ooxoxx"})
    song.drums(bars=(0, 8), crash=ONCE)


def menu():
    song = Song(112, "Dm Dm Bb C Dm F Gm A  Bb C Dm F Gm Bb Asus A")
    song.tune(FLUTE, """D5:6 F5:2 A5:6 G5:2 | A5:2 G5 F5 C5 D5:8 | F5:6 G5:2 Bb5:4 A5:2 F5 | G5:10 r:2 E5 C5 |
                        D5:6 F5:2 A5:6 C6:2 | D6:4 C6:2 A5 C6:4 A5 | G5:3 A5 Bb5:2 A5:4 G5:2 F5 | E5:12 r:4""")
    song.tune(HORN, """F5:3 F5 G5:2 F5:4 D5 | G5:3 G5 A5:2 G5:4 E5 | A5:6 F5:2 D6:6 C6:2 | A5:12 G5:2 A5 |
                       Bb5:6 A5:2 G5:4 D5 | F5:6 G5:2 F5:4 D5 | E5:6 D5:2 E5:4 A5 | E5:8 C#5:4 r""", 8)
    song.figure(PLUCK, "1:2 5 8 9 10 8 5 8", 3)
    song.figure(CHIP, "8:1 5 10 5", 4, SECOND_HALF)
    song.figure(BASS, "1:6 1:2 5:4 1", 2, FIRST_HALF)
    song.figure(BASS, "1:3 1 8:2 1 1 5 8", 2, SECOND_HALF)
    song.pad()
    song.drums(taiko="x.....o.x..o....", block="....x.......x.o.")
    song.drums(SECOND_HALF, kick="x.....x.x.......", snare="....x...", hat="o.x.")
    mark_halves(song, "taiko")
    return song


def forest():
    song = Song(132, "G D Em C G D C D  Em C G D Em C Am D")
    song.tune(LEAD, """G4:2 B4 D5:3 E5:1 D5:2 B4 G5:4 | F#5:3 E5 D5:2 A4:6 r:2 | G4:2 B4 E5:3 F#5:1 G5:2 F#5 E5 D5 |
                       E5:6 C5:2 G4:4 r | G4:2 B4 D5:3 E5:1 D5:2 G5 B5:4 | A5:3 G5 F#5:2 D5:4 E5:2 F#5 |
                       G5:3 E5 C5:2 E5:3 G5 E5:2 | D5:10 r:2 E5 F#5""")
    song.tune(FLUTE, """G5:6 E5:2 B5:6 A5:2 | G5:4 E5:2 G5:6 A5:4 | B5:6 G5:2 D6:4 B5 | A5:12 F#5:2 A5 |
                        B5:6 G5:2 E6:4 D6 | C6:3 B5 A5:2 G5:4 E5 | A5:3 B5 C6:2 B5:4 A5:2 G5 | F#5:4 A5 D5 r""", 8)
    song.figure(PLUCK, "r:2 8 r 10 r 8 12:1 10 8:2", 3)
    song.figure(CHIP, "1:1 5 8 5", 4, SECOND_HALF)
    song.figure(BASS, "1:3 r:1 5:2 1 r 1 5 8", 2)
    song.pad(bars=SECOND_HALF)
    song.drums(kick="x.....x...x.....", snare="....x...", hat="o.x.", block=".......o......o.")
    mark_halves(song, "snare")
    return song


def caves():
    song = Song(92, "Cm Cm Ab Gm Cm Eb Fm G  Ab Fm Cm Cm Db Ab Gsus G")
    song.tune(BELL, """G5:6 Eb5:2 D5:4 C5 | G4:12 r:4 | Ab4:4 C5 Eb5 G5 | D5:12 r:4 |
                       G5:6 Eb5:2 D5:4 C5 | Bb5:6 G5:2 Eb5:8 | F5:4 Ab5 G5 F5 | D5:8 B4""")
    song.tune(FLUTE, """C5:8 Eb5:6 C5:2 | Ab4:8 G4:4 F4 | G4:6 C5:2 D5:4 Eb5 | G5:12 r:4 |
                        F5:8 Ab5:4 F5 | Eb5:8 C5 | D5:6 C5:2 D5:8 | B4:10 r:6""", 8)
    song.figure(PLUCK, "1:3 5 9:2 10:3 8 5:2", 3)
    song.figure(BASS, "1:10 1:2 5:4", 2)
    song.pad()
    song.drums(kick="o..o............", block="......o......o..")
    song.drums(SECOND_HALF, taiko="........o.......", hat="..o.")
    return song


def snow():
    song = Song(126, "Bm G D A Bm Em F# F#  G A D Bm Em G F#sus F#", steps_per_bar=12)
    song.tune(BELL, """F#5:4 B5 C#6:2 D6 | B5:8 G5:4 | A5:4 F#5 D6 | C#6:6 B5:2 A5:4 |
                       F#5:4 B5 C#6:2 D6 | E6:6 D6:2 B5:4 | C#6:4 A#5 F#5 | C#6:8 r:4""")
    song.tune(FLUTE, """D5:4 G5 B5 | A5:6 G5:2 E5:4 | F#5:4 A5 D6 | B5:8 F#5:4 |
                        G5:6 F#5:2 E5:4 | D5:4 G5 B5 | B5:8 C#6:4 | A#5:8 r:4""", 8)
    song.figure(PLUCK, "1:2 5 8 10 8 5", 3)
    song.figure(CHIP, "r:4 12:1 10 8:2 r:4", 4, SECOND_HALF)
    song.figure(BASS, "1:8 5:4", 2)
    song.pad()
    song.drums(kick="o...........", sleigh="o...x.o.x.o.")
    song.drums(SECOND_HALF, snare="........o...")
    return song


def factory():
    song = Song(124, "Em Em Em D Em Em C B  Am Am Em Em C D B B")
    song.tune(LEAD, """E5:1 r E5 r G5:2 E5:1 r:3 Bb5:2 A5 G5 | E5:6 D5:2 E5 r:6 |
                       E5:1 r E5 r G5:2 E5:1 r:3 B5:2 D6 B5 | A5:6 F#5:2 D5 r:6 |
                       E5:1 r E5 r G5:2 E5:1 r:3 Bb5:2 A5 G5 | E5:6 G5:2 B5 r:6 |
                       C6:3 B5 G5:2 E5:3 G5 E5:2 | D#5:4 F#5 B4 r""")
    song.tune(HORN, """A4:6 C5 E5:4 | G5:3 F#5 E5:10 | B4:6 E5 G5:4 | B5:3 A5 G5:10 |
                       G5:6 E5 C5:4 | A5:6 F#5 D5:4 | B5:8 A5:4 F#5 | D#5:12 r:4""", 8)
    song.figure(GROWL, "1:2 1:1 8 r 1 7:2 1 1:1 8 r 5 7:2", 2)
    song.figure(CHIP, "8:1 r 5 8 r 12 r 5", 4)
    song.pad(bars=SECOND_HALF)
    song.drums(kick="x...", hat="ooxo", snare="....x...", anvil="......o.....x...")
    mark_halves(song, "anvil")
    return song


def fortress():
    song = Song(116, "Gm Gm Eb D Gm Bb Cm D  Eb F Gm Gm Cm Ab D D")
    song.tune(HORN, """G4:3 G4:1 G4:4 D5:6 C5:2 | Bb4:3 A4:1 G4:4 D4:8 | Eb4:3 G4:1 Bb4:4 Eb5:6 D5:2 | D5:8 A4:4 F#4 |
                       G4:3 G4:1 G4:4 D5:6 Eb5:2 | F5:3 Eb5:1 D5:4 Bb4:8 | C5:3 D5:1 Eb5:4 G5 Eb5 | D5:12 r:4""")
    song.tune(LEAD, """G5:6 F5:2 Eb5:4 Bb5 | A5:6 G5:2 F5:4 C6 | Bb5:3 A5:1 G5:4 D6:8 | D6:3 C6:1 Bb5:2 A5 G5:8 |
                       Eb5:3 G5:1 C6:8 G5:4 | Ab5:3 C6:1 Eb6:8 C6:4 | D6:6 A5:2 F#5:4 A5 | D5:12 r:4""", 8)
    song.figure(GROWL, "1:2 1:1 1 1:2 5", 2)
    song.figure(PLUCK, "8:2 5:1 5 10:2 5", 3)
    song.pad()
    song.drums(taiko="x.......x.....o.", snare="..ooo.o...oox.o.")
    song.drums(SECOND_HALF, kick="x...", hat="..x.")
    mark_halves(song, "snare")
    return song


def boss():
    song = Song(164, "Am Am Bb Am Am Am F E  Dm Dm Am Am Bb Bb E E")
    song.tune(LEAD, """A5:3 E5 A5:2 Bb5 A5 G5 E5 | A5:2 r C6 r B5 Bb5 A5:4 | Bb5:3 F5 Bb5:2 D6 C6 Bb5 F5 |
                       E5:2 A5 C6 A5 E5:6 r:2 | A5:3 E5 A5:2 Bb5 A5 G5 E5 | A5:2 r C6 r D6 Eb6 E6:4 |
                       F6:3 C6 A5:2 F5 A5 C6 A5 | B5:3 G#5 E5:2 F5:1 E5 F5 G#5 B5:4""")
    song.tune(HORN, """D5:6 F5 A5:4 | G#5:2 A5:10 F5:4 | E5:6 A5 C6:4 | B5:2 C6:10 A5:4 |
                       D6:6 Bb5 F5:4 | D6:3 C6 Bb5:2 F5:4 Bb5 | B5:6 G#5 E5:4 | F5:2 E5 D5 C5 B4 G#4 B4 E5""", 8)
    song.figure(GROWL, "1:2 1 8:1 1 1:2", 2)
    song.figure(CHIP, "1:1 3 5 8 10 8 5 3", 4)
    song.pad(bars=SECOND_HALF)
    song.drums(kick="x..x..x.x.x...x.", snare="....x...", hat="x.o.", taiko=ONCE)
    mark_halves(song, "snare")
    return song


SONGS = {
    "menuTheme.mp3": menu,
    "forestTheme.mp3": forest,
    "cavesTheme.mp3": caves,
    "snowTheme.mp3": snow,
    "factoryTheme.mp3": factory,
    "fortressTheme.mp3": fortress,
    "bossTheme.mp3": boss,
}


def make(out):
    for name, compose in SONGS.items():
        out.file(f"Sfx/{name}", compose().render().encoded("mp3"))
