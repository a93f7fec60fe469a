"""The chapter list: the levels that can be played against the clock. A mission ends when no boss is left."""


def mission(level, two_stars, three_stars, unlocked=False):
    return {"map": f"{level}.tmx", "unlocked": unlocked, "stars": 0, "bestTime": 0.0,
            "2StarsTime": two_stars, "3StarsTime": three_stars}


def make(out):
    out.plist("levels/levels.plist", {"chapters": [{
        "name": "Brassquall",
        "description": "From the bamboo forest to the fortress.",
        "image": "bkgs/blurredbkg0Back.png",
        "levels": [mission("map0", 60, 30, unlocked=True)],
    }]})
