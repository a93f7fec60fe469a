/*
 * Builds the actions that move, turn, scale, fade, tint, show and animate a node. The factories
 * describe an effect as a plan, which runs when the action starts, reads the node's state at that
 * moment and returns the step that updates then call with the progress. An action must therefore
 * be started before it is updated, and starting it again plans afresh. Factories that have an
 * opposite also pass an undo, which is called only when a reverse is asked for.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {
constexpr float k_fullTurn = 360.0f;

using Step = std::function<void(float progress)>;
/// Looks at the node as the action starts, and gives the step that changes it from there.
using Plan = std::function<Step(Node& node)>;
using Undo = std::function<Action*()>;

class Change : public Action {
public:
    Change(float seconds, Plan changePlan, Undo undoing)
        : Action(seconds), plan(std::move(changePlan)), undo(std::move(undoing)) {}

    void start(Node* node) override {
        Action::start(node);
        apply = plan(*node);
    }
    void update(float progress) override { apply(progress); }
    Action* reversed() const override { return undo ? undo() : Action::reversed(); }

private:
    Plan plan;
    Undo undo;
    Step apply;
};

Action* change(float duration, Plan plan, Undo undo = {}) {
    return make<Change>(duration, std::move(plan), std::move(undo));
}

Action* instant(std::function<void(Node&)> effect, Undo undo = {}) {
    return change(
        0.0f, [effect](Node& node) { return [&node, effect](float) { effect(node); }; }, std::move(undo));
}

/// Moves from where the node starts, taking along whatever else has moved it meanwhile.
Step travel(Node& node, Vec2 distance, float jumpHeight = 0.0f, int jumps = 0) {
    return [=, &node, start = node.getPosition(), last = node.getPosition()](float t) mutable {
        // Each jump is a parabola in arc, 0 at both ends and the full height at 0.5. With 2 jumps,
        // t = 0.25 gives arc 0.5 and the top, and t = 1 gives arc 0, so the node lands. With 0
        // jumps arc stays 0 and the path is straight.
        const float arc = std::fmod(t * static_cast<float>(jumps), 1.0f);
        // A push from elsewhere shifts the start too. Travelling 100 to the right from 0, the node
        // is at 50 halfway; pushed up by 20 there, it ends at (100, 20). Two moves on one node
        // thus add up.
        start += node.getPosition() - last;
        last = start + distance * t + Vec2{0.0f, jumpHeight * 4.0f * arc * (1.0f - arc)};
        node.setPosition(last);
    };
}

Step turn(Node& node, float degrees) {
    return [&node, degrees, start = node.getRotation()](float t) { node.setRotation(start + degrees * t); };
}

Step resize(Node& node, Vec2 end) {
    return [&node, end, x = node.getScaleX(), y = node.getScaleY()](float t) {
        node.setScale(std::lerp(x, end.x, t), std::lerp(y, end.y, t));
    };
}

std::uint8_t between(int from, int to, float t) {
    return toByte(from + (to - from) * t);
}

Plan fade(int opacity) {
    return [=](Node& node) {
        return [&node, opacity, start = node.getOpacity()](float t) { node.setOpacity(between(start, opacity, t)); };
    };
}

Action* play(const std::vector<Ref<SpriteFrame>>& frames, float duration) {
    const Plan plan = [frames](Node& node) {
        // The step borrows the frames from the plan's own copy, which lives in the Change beside
        // it. For a node that is no Sprite the pointer is null and nothing happens.
        return [&frames, sprite = dynamic_cast<Sprite*>(&node)](float t) {
            const int last = static_cast<int>(frames.size()) - 1;
            // With 4 frames, t = 0.5 shows index 2; t = 1 would give 4 and is clamped to 3.
            if (sprite && last >= 0) sprite->setFrame(frames[std::clamp(static_cast<int>(t * (last + 1)), 0, last)]);
        };
    };
    return change(duration, plan, [=] { return play({frames.rbegin(), frames.rend()}, duration); });
}
}

Action* moveBy(float duration, Vec2 distance) {
    return jumpBy(duration, distance, 0.0f, 0);
}

Action* moveTo(float duration, Vec2 position) {
    return jumpTo(duration, position, 0.0f, 0);
}

Action* jumpBy(float duration, Vec2 distance, float height, int jumps) {
    const Plan plan = [=](Node& node) { return travel(node, distance, height, jumps); };
    // The reverse has an undo of its own, so it is built only on request; building it at once
    // would recurse without end.
    return change(duration, plan, [=] { return jumpBy(duration, -distance, height, jumps); });
}

Action* jumpTo(float duration, Vec2 position, float height, int jumps) {
    // The distance is measured when the action starts, not when it is made.
    return change(duration, [=](Node& node) { return travel(node, position - node.getPosition(), height, jumps); });
}

Action* place(Vec2 position) {
    return instant([=](Node& node) { node.setPosition(position); });
}

Action* rotateBy(float duration, float degrees) {
    const Plan plan = [=](Node& node) { return turn(node, degrees); };
    return change(duration, plan, [=] { return rotateBy(duration, -degrees); });
}

Action* rotateTo(float duration, float degrees) {
    // The remainder lies within -180 to 180, so the node takes the shorter way: from 350 to 10 it
    // turns by 20 and ends at 370.
    return change(duration,
                  [=](Node& node) { return turn(node, std::remainder(degrees - node.getRotation(), k_fullTurn)); });
}

Action* scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action* scaleTo(float duration, float x, float y) {
    return change(duration, [=](Node& node) { return resize(node, {x, y}); });
}

Action* scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}

Action* scaleBy(float duration, float x, float y) {
    const Plan plan = [=](Node& node) { return resize(node, {node.getScaleX() * x, node.getScaleY() * y}); };
    return change(duration, plan, [=] { return scaleBy(duration, 1.0f / x, 1.0f / y); });
}

Action* fadeTo(float duration, int opacity) {
    return change(duration, fade(opacity));
}

Action* fadeIn(float duration) {
    return change(duration, fade(255), [=] { return fadeOut(duration); });
}

Action* fadeOut(float duration) {
    return change(duration, fade(0), [=] { return fadeIn(duration); });
}

Action* tintTo(float duration, Color3 end) {
    return change(duration, [=](Node& node) {
        return [&node, end, start = node.getColor()](float t) {
            node.setColor({between(start.r, end.r, t), between(start.g, end.g, t), between(start.b, end.b, t)});
        };
    });
}

Action* blink(float duration, int cycles) {
    return change(duration, [=](Node& node) {
        // Hidden for the first half of each cycle, shown for the second. At t = 1 the remainder is
        // 0, which would leave the node hidden, hence the separate test.
        return [&node, cycles](float t) { node.setVisible(t >= 1.0f || std::fmod(t * cycles, 1.0f) > 0.5f); };
    });
}

Action* show() {
    return instant([](Node& node) { node.setVisible(true); }, hide);
}

Action* hide() {
    return instant([](Node& node) { node.setVisible(false); }, show);
}

Action* animate(Animation* animation) {
    // A null animation gives an action that changes nothing, so the caller still has one to run.
    return animation ? play(animation->getFrames(), animation->getDuration()) : delay(0.0f);
}

Action* delay(float duration) {
    const Plan plan = [](Node&) { return [](float) {}; };
    return change(duration, plan, [=] { return delay(duration); });
}

Action* call(std::function<void()> function) {
    return instant([function](Node&) { function(); }, [function] { return call(function); });
}

Action* removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action* tween(float duration, std::function<void(float progress)> function) {
    return change(duration, [function](Node&) { return function; });
}

}
