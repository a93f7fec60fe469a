#pragma once

#include <array>
#include <optional>

#include "core/GameObject.h"
#include "physics/LiquidSystem.h"

/// Lets a liquid pass through every game object, so that only level geometry stops it.
class ParticleContactTracker : public LiquidFilter {
public:
    bool ShouldCollide(b2Fixture* fixture) const override { return !ownerOf(fixture); }
};

/// Stains the level where a drop of blood hits it hard.
class BloodParticleContactCallbacksInterface : public ParticleContactCallbacksInterface {
public:
    void BeginParticleContact(LiquidSystem* system, LiquidContact* contact) override;
    void EndParticleContact(b2Fixture*, LiquidSystem*, int) override {}
};

/// The level's blood, splashed water and spent cartridges. Others only post requests to it, even from contacts.
class ParticleManagerObject : public GameObject {
public:
    static constexpr int k_maxBloodDrops = 30;
    static constexpr int k_maxWaterDrops = 300;
    static constexpr int k_clipCount = 10;

    ParticleManagerObject(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    /// Of several requests in one frame, the last one holds.
    void bloodSplatter(const b2Vec2& point) { bloodPoint = point; }
    void waterSplash(const b2Vec2& point) { splashPoint = point; }
    /// Throws the cartridge that was thrown longest ago.
    void createBulletClip(const b2Vec2& point);

    void fixedUpdate(float dt) override;
    void update(float dt) override;

    LiquidSystem bloodSystem;
    LiquidSystem waterSystem;
    std::array<b2Body*, k_clipCount> clipBodies{};

private:
    ParticleContactTracker contactTracker;
    BloodParticleContactCallbacksInterface bloodCallbacks;
    std::optional<b2Vec2> bloodPoint;
    std::optional<b2Vec2> splashPoint;
    std::array<float, k_clipCount> clipAges{};
    int nextClip = 0;
};
