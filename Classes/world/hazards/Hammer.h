#pragma once

#include "core/GameObject.h"

/// A head that circles a pivot, at "speed" radians a second. It kills the player, and only shoves everything else.
class Hammer : public GameObject {
public:
    Hammer(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void update(float dt) override;
    void BeginContact(b2Contact* contact) override;
    bool obstructPathfinding() const override { return true; }
    const b2Body* getHead() const { return head; }

private:
    void placeHead();

    b2Body* head = nullptr;
};
