#pragma once

#include "core/GameObject.h"

/// Spikes that kill whatever touches them. Retractable ones stab out for a moment at intervals.
class Spike : public GameObject {
public:
    Spike(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void fixedUpdate(float dt) override;
    void BeginContact(b2Contact* contact) override;
    bool obstructPathfinding() const override { return !retractable; }

private:
    void setOut(bool value);

    const bool retractable;
    const float delay;  // seconds between stabs
    float timer;
    bool out = false;
    Events::Subscription stateChanged;
};
