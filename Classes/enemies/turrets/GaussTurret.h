#pragma once

#include "enemies/Enemy.h"

class LookAtGoal;
namespace Components {
class GaussTurretRenderer;
}

/// A gun that cannot be hit. It slides its aim onto the player, charges, and kills him if he is still on the spot.
class GaussTurret : public Enemy {
public:
    GaussTurret(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void update(float dt) override;

    static constexpr float RECHARGE_TIME = 0.5f;     ///< seconds of charging before it fires
    static constexpr float AFTER_SHOOT_TIME = 2.0f;  ///< the charge time at which it stops firing
    static constexpr float HIT_SQR_DIST = 0.25f;     ///< from the aim point: the laser kills
    static constexpr float SLOW_SQR_DIST = 10.0f;    ///< from the aim point: the aim slows down
    static constexpr float STOP_SQR_DIST = 0.15f;    ///< from the aim point: the charge starts
    static constexpr float LOW_SPEED = 10.0f;        ///< of the aim point, m/s
    static constexpr float HIGH_SPEED = 25.0f;

    b2Vec2 aimPoint;
    float chargeTime = 0.0f;

private:
    void loseTarget();
    void track(const GameObject& player, float dt);
    void charge(GameObject& player, float dt);
    void lineOfSightTest(const GameObject& player);

    bool targetSeen = false;
    Components::GaussTurretRenderer* renderer;
    LookAtGoal* lookAtGoal;
};
