/*
 * Shakes a node within a strength given for each axis, and remembers the displacement so that it
 * can be taken back.
 */
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

/// Jiggles a node around its place, and leaves it there at the end.
class ShakeAction : public engine::Action {
public:
    static ShakeAction* create(float seconds, float strength) { return create(seconds, strength, strength); }
    static ShakeAction* create(float seconds, float strengthX, float strengthY) {
        return engine::make<ShakeAction>(seconds, engine::Vec2{strengthX, strengthY});
    }
    ShakeAction(float seconds, engine::Vec2 strength) : Action(seconds), strength(strength) {}

    // Copies the settings but not the current offset, which belongs to the node being shaken.
    ShakeAction* clone() const { return engine::make<ShakeAction>(duration, strength); }
    void update(float progress) override;
    void stop() override;

private:
    void setOffset(engine::Vec2 newOffset);

    engine::Vec2 strength;
    engine::Vec2 offset;
};
