#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {
class Animation;
}

/// The ready-made actions. Durations are seconds; one of 0 takes effect in the next frame's pass.
///     node->runAction(act::sequence({act::fadeOut(0.5f), act::removeSelf()}));
namespace engine::act {

// Moves that run at the same time add up.
Action* moveBy(float duration, Vec2 distance);
Action* moveTo(float duration, Vec2 position);
Action* jumpBy(float duration, Vec2 distance, float height, int jumps);
Action* jumpTo(float duration, Vec2 position, float height, int jumps);
Action* place(Vec2 position);

/// Clockwise degrees; rotateTo goes the shorter way.
Action* rotateBy(float duration, float degrees);
Action* rotateTo(float duration, float degrees);
Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float x, float y);
Action* scaleBy(float duration, float factor);
Action* scaleBy(float duration, float x, float y);

/// All three start from the current opacity.
Action* fadeTo(float duration, int opacity);
Action* fadeIn(float duration);
Action* fadeOut(float duration);
Action* tintTo(float duration, Color3 color);
/// Hidden for the first half of each cycle; ends visible.
Action* blink(float duration, int cycles);
Action* show();
Action* hide();
/// On a sprite; keeps its last frame. A null or empty animation finishes at once.
Action* animate(Animation* animation);

Action* delay(float duration);
Action* call(std::function<void()> function);
Action* removeSelf();
/// Calls the function with the progress, 0 to 1, every frame.
Action* tween(float duration, std::function<void(float progress)> function);

/// Null entries are left out.
Action* sequence(const std::vector<Action*>& steps);
Action* parallel(const std::vector<Action*>& strands);
Action* repeat(Action* action, int times);
/// Only at the top: it has no duration that a sequence could wait for.
Action* forever(Action* action);

/// Progress to the power of the rate; easeOut to the power of 1 / rate.
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);
Action* easeExponentialIn(Action* action);
Action* easeExponentialOut(Action* action);
Action* easeExponentialInOut(Action* action);
Action* easeBackOut(Action* action);
Action* ease(Action* action, std::function<float(float)> curve);

}
