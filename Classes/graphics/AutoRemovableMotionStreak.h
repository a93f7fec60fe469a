/*
 * Adds to a motion streak a flag that update() checks, so that its owner can let go of it and
 * leave the removal to the streak.
 */
#pragma once

#include "engine/scene/MotionStreak.h"

/// A motion streak that can be left to fade out and remove itself.
class AutoRemovableMotionStreak : public engine::MotionStreak {
public:
    static AutoRemovableMotionStreak* create(float fade, float minSegment, float width, engine::Color3 tint,
                                             engine::Texture* picture) {
        return engine::make<AutoRemovableMotionStreak>(fade, minSegment, width, tint, picture);
    }
    static AutoRemovableMotionStreak* create(float fade, float minSegment, float width, engine::Color3 tint,
                                             const std::string& file) {
        return create(fade, minSegment, width, tint, engine::textures::get(file));
    }
    using MotionStreak::MotionStreak;

    void removeWhenFinish() { removeWhenFinished = true; }

    void update(float dt) override {
        // Waits until the last point has faded. Removal may free the streak, so the method returns
        // without touching it again.
        if (removeWhenFinished && getPointCount() == 0) return removeFromParent();
        MotionStreak::update(dt);
    }

private:
    bool removeWhenFinished = false;
};
