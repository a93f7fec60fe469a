#pragma once

#include "enemies/bosses/FightingBoss.h"
#include "engine/audio/Audio.h"

namespace Components {
class TankBossRenderer;
}

/// Drives between its waypoints, turns round at each and fires one of three weapons: grenades, shells or a laser.
class TankBoss : public RoamingBoss {
public:
    TankBoss(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);
    ~TankBoss() override { stopEngineSound(); }

    void fixedUpdate(float dt) override;
    void setEnable(bool value) override;

    void shootFragGrenade();
    void shootMegaBullet();

    /// Marks the spot now, and burns it after the delay.
    void shootLaser(const b2Vec2& target, float delay, float duration);
    b2Vec2 getLaserOrigin() const;
    const b2Vec2& getLaserTargetPos() const { return laserTargetPos; }

    /// The engine roars once, as the tank first drives off.
    void playEngineSound();
    void stopEngineSound();

private:
    void burnLaserTarget();

    engine::Weak<Components::TankBossRenderer> renderer;
    b2Vec2 laserTargetPos{0.0f, 0.0f};
    float laserStartTime = 0.0f;
    float laserEndTime = -1.0f;
    engine::audio::SoundId engineSoundId = engine::audio::k_noSound;
};
