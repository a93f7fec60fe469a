#pragma once

#include "player/items/Item.h"

/// A heart that gives the player as much life as it has itself.
class HPItem : public Item {
public:
    HPItem(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

private:
    void onItemCollected() override;
};
