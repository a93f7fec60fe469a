#pragma once

#include "core/GameObject.h"

/// A crusher that hangs from the top of its area: it waits, slams down, and slowly pulls back.
class Masher : public GameObject {
public:
    Masher(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void fixedUpdate(float dt) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    bool obstructPathfinding() const override { return true; }

    float getExtension() const { return extension; }
    /// Metres across, and down from its position.
    b2Vec2 getFaceSize() const { return {area.x, area.y * extension}; }

private:
    static constexpr float k_minExtension = 0.1f;

    void setExtension(float value);
    void expand(float dt);
    void contract(float dt);
    void thud();

    const b2Vec2 area;
    const float delay;  // seconds before each descent
    float timer;
    bool retracting = false;
    float extension = k_minExtension;  // the share of the height that is down
};
