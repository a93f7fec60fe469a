#pragma once

#include <gmock/gmock.h>

#include "core/Units.h"
#include "enemies/Enemy.h"
#include "physics/PhysicsFunctions.h"
#include "player/Character.h"
#include "tests/support/LevelTest.h"

/// A yard with a wall across it and, high above, two platforms with a gap between them.
class EnemyTest : public LevelTest {
protected:
    static constexpr float k_playerX = 10.5f;
    static constexpr float k_wallX = 28.0f;  // its left face
    static inline const b2Vec2 k_onPlatform{14.5f, 16.5f};
    static inline const b2Vec2 k_acrossTheGap{22.5f, 16.5f};
    static constexpr int k_settlingFrames = 10;  // for what is put on the floor to come to rest
    static constexpr int k_never = -1;

    void SetUp() override;

    static b2Vec2 onFloor(float x) { return {x, 2.5f}; }
    template <class T = Enemy>
    T* spawn(const std::string& type, const b2Vec2& centre, const engine::ValueMap& overrides = {}) {
        return LevelTest::spawn<T>(type, centre, overrides);
    }

    /// The name of its state ends in this.
    static bool isIn(const Enemy* enemy, const std::string& state) { return enemy->getStateName().ends_with(state); }
    /// The active objects that were made from this profile.
    std::vector<GameObject*> active(const std::string& profileName);

    /// Both give k_never after ten seconds.
    int framesUntil(const std::function<bool()>& condition);
    int framesUntilShot(const std::string& projectile);
};
