"""What the four vehicles' profiles share."""


def vehicle(out, name, attributes, picture, sounds=None, **rest):
    sprite = out.frame(f"{name.lower()}Body.png", picture)
    out.profile(name, {"serializable": True, "destructible": True, "castShadows": True} | attributes, sprite=sprite,
                sounds={"explosion": "sounds/Explosion4.wav"} | (sounds or {}), **rest)
