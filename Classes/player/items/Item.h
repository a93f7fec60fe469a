#pragma once

#include "core/GameObject.h"

/// Something that flies to the player once he touches it, and is then consumed or joins his inventory.
class Item : public GameObject {
public:
    void BeginContact(b2Contact* contact) override;
    void update(float dt) override;
    /// A held item that is out of use stays disabled, whatever its holder does.
    void setEnable(bool value) override;
    void onDestroyed() override;

    virtual bool isWeapon() const { return false; }
    virtual bool showInInventory() const { return true; }
    /// Seconds until it vanishes if nobody collects it; 0 means never.
    float getLifeTime() const { return lifetime; }

    /// Tells the player what he has just picked up.
    static void announce(const std::string& textKey);
    static constexpr const char* k_pickUpSound = "pickUp.mp3";

    const b2Vec2 offset;  ///< where its holder carries it
    const bool equipable;
    const bool shouldBeEnabledWhenEquiped;
    bool equipped = false;
    bool collected = false;
    bool attracted = false;
    int level = 0;

protected:
    Item(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    virtual void onItemContact() {}
    virtual void onItemCollected();
    void attract();
    /// A sensor of the profile's "radius" that hangs in the air.
    void createSensorBody(const Profile& profile);
    /// A ball that meets the player's sensor and, when dynamic, the ground.
    void createSolidBody(b2BodyType type = b2_kinematicBody);

private:
    void approach(const GameObject& target);
    void collect();

    float lifetime;
};

/// Whether the holder's message says that he has taken to a wall, water, stairs or a rope.
bool isClimbOrSwimMessage(int messageId);
/// Whether it says that he is on his feet or in the air.
bool isFreeMovementMessage(int messageId);
