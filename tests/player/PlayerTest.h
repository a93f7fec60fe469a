#pragma once

#include "core/Units.h"
#include "player/Character.h"
#include "player/PlayerStates.h"
#include "player/projectiles/BulletsPool.h"
#include "player/weapons/Weapon.h"
#include "tests/support/LevelTest.h"

/// A level in which the player has come to rest on the ground.
class PlayerTest : public LevelTest {
protected:
    static constexpr float k_standingY = 1.39f;

    void begin(const TestMap& map = {}) {
        start(map);
        runSeconds(0.5f);
    }

    b2Vec2 position() { return player()->getWorldPos(); }
    b2Vec2 velocity() { return player()->getLinearVelocity(); }
    bool inState(const std::string& name) {
        const auto& root = player()->getComponent<Components::PlayerFSMComponent>()->root;
        return root.getCurrentState()->getName() == "STATE_PLAYER_" + name;
    }
    bool runUntilState(const std::string& name, int maxFrames = 300) {
        return runUntil([&] { return inState(name); }, maxFrames);
    }
    /// How many frames pass before the condition holds.
    int framesUntil(const std::function<bool()>& condition, int maxFrames = 2500) {
        int frames = 0;
        for (; frames < maxFrames && !condition(); ++frames) runFrames(1);
        return frames;
    }

    /// Lets the player pick an item up where he stands.
    template <class T = Item>
    T* collect(const std::string& type, const engine::ValueMap& overrides = {}) {
        T* item = spawn<T>(type, position(), overrides);
        EXPECT_TRUE(runUntil([item] { return item->collected; }, 10)) << type;
        return item;
    }

    /// A weapon in his hands that is ready to fire.
    Weapon* arm(const std::string& type, const engine::ValueMap& overrides = {}) {
        Weapon* weapon = collect<Weapon>(type, overrides);
        runSeconds(1.0f);
        return weapon;
    }

    /// An enemy's shot.
    Ammo* fire(const std::string& name, const b2Vec2& from, const b2Vec2& shotVelocity) {
        Ammo* shot = BulletsPool::getInstance()->getFirstElemAvailable(name, MASK_ENEMY_BULLET);
        shot->launch(from, shot->mainBody->GetMass() * shotVelocity);
        return shot;
    }
};
