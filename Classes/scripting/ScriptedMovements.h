#pragma once

#include <box2d/b2_math.h>

#include <functional>
#include <memory>

#include "core/SafeList.h"

class GameObject;

/// The movements that scripts have ordered. Those of an object end silently when it is removed.
class ScriptedMovements {
public:
    using FinishHandler = std::function<void(GameObject*)>;

    explicit ScriptedMovements(FinishHandler onFinished) : onFinished(std::move(onFinished)) {}

    void moveTo(GameObject* object, const b2Vec2& target, float seconds);
    /// Along the arc that the world's gravity gives.
    void throwTo(GameObject* object, const b2Vec2& target, float seconds);
    void rotateTo(GameObject* object, float angle, float seconds);

    /// Ends the object's oldest move and its oldest throw.
    void stop(const GameObject* object);
    void stopAll(const GameObject* object);

    /// Moves the clock on. Movements ordered from now on start at the new time.
    void advanceClock(float dt) { time += dt; }
    double getTime() const { return time; }

    /// Puts every object where its movement has it now.
    void apply();

private:
    struct Movement {
        engine::Weak<GameObject> object;
        double start;
        float duration;
        std::function<void(float elapsed)> place;
        std::function<void()> arrive;
        unsigned round;  ///< the call of apply() during or after which it was ordered
    };
    using List = SafeList<std::unique_ptr<Movement>>;

    void add(List& list, GameObject* object, float seconds, std::function<void(float)> place,
             std::function<void()> arrive);
    void apply(List& list);
    static bool dropOldest(List& list, const GameObject* object);

    FinishHandler onFinished;
    List moves;
    List throws;
    List rotations;
    double time = 0.0;
    unsigned round = 0;
};
