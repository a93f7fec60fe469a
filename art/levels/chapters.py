"""The chapter list: the levels that can be played against the clock. A mission ends when no boss is left."""

# The level, and the seconds within which it gives two stars and three.
MISSIONS = [("map5", 90, 50), ("map8", 120, 70), ("map11", 100, 55), ("map14", 150, 90), ("map17", 130, 80)]


def make(out):
    out.plist("levels/levels.plist", {"chapters": [{
        "name": "Brassquall",
        "description": "From the bamboo forest to the fortress.",
        "image": "bkgs/blurredbkg0Back.png",
        "levels": [{"map": f"{level}.tmx", "unlocked": index == 0, "stars": 0, "bestTime": 0.0,
                    "2StarsTime": two_stars, "3StarsTime": three_stars}
                   for index, (level, two_stars, three_stars) in enumerate(MISSIONS)],
    }]})
