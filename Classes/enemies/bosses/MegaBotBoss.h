#pragma once

#include "core/Sound.h"
#include "enemies/bosses/FightingBoss.h"
#include "graphics/beams/LaserEffect.h"

namespace Components {
class MegaBotBossRenderer;
}

/// A giant robot. At each waypoint it charges up, then fires a beam to its left or lightning at where the player stood.
class MegaBotBoss : public RoamingBoss {
public:
    enum Attack { LIGHTNING, GIANT_LASER };

    static constexpr float k_beamLength = 30.0f;  // metres
    static constexpr float k_beamY = -1.5f;

    MegaBotBoss(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void fixedUpdate(float dt) override;
    void setEnable(bool value) override;

    void startRecharge(Attack kind);
    void stopRecharge();
    void startAttack(Attack kind);
    void stopAttack();

    void activateLightning(float seconds);
    void activateGiantLaserBeam(bool on);

    /// Where the lightning strikes.
    void setTargetPos(const b2Vec2& position) { targetPos = position; }
    const b2Vec2& getTargetPos() const { return targetPos; }

    LaserEffect laser;

private:
    engine::Weak<Components::MegaBotBossRenderer> renderer;
    b2Fixture* laserFixture = nullptr;
    LoopingSound attackSound;
    b2Vec2 targetPos{0.0f, 0.0f};
    float lightningEndTime = -1.0f;
    bool beamOn = false;
};
