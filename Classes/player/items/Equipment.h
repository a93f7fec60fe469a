#pragma once

#include "player/items/Item.h"

// Items that do nothing themselves: others look for them in the player's inventory.

/// Opens the door that asks for its name.
class Key : public Item {
public:
    Key(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);
};

/// While they are equipped, the scene shows thermal vision.
class NightVisionGlasses : public Item {
public:
    NightVisionGlasses(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);
};

/// A glass dome, worn for its looks.
class OxygenHelmet : public Item {
public:
    OxygenHelmet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);
};
