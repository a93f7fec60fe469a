#pragma once

#include "core/Sound.h"
#include "player/items/Item.h"

/// A ring of sparks that, for a while, hurts the enemies and stops the shots that touch it.
class Shield : public Item {
public:
    Shield(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void update(float dt) override;
    void BeginContact(b2Contact* contact) override;
    /// A disabled shield is gone.
    void setEnable(bool value) override;
    bool showInInventory() const override { return false; }

private:
    LoopingSound hum;
    std::string shieldHitSound;
};
