/*
 * Moves and turns objects over time as scripts order it. An order becomes a Movement with two
 * closures, one that places the object for an elapsed time and one that puts it at the exact end.
 * Each apply() compares the clock with the start times, places what is under way, and removes and
 * reports what is done. The closures hold plain object pointers, so they may run only after the
 * weak reference has been checked, as apply does.
 */
#include "scripting/ScriptedMovements.h"

#include <box2d/b2_world.h>

#include <cmath>

#include "core/GameObject.h"
#include "core/Units.h"
#include "physics/PhysicsFunctions.h"

void ScriptedMovements::moveTo(GameObject* object, const b2Vec2& target, float seconds) {
    const b2Vec2 from = object->getWorldPos();
    // From x 2 to 10 in 4 seconds, 1 second gives 2 + 0.25 * 8 = 4. With 0 seconds this never
    // runs, as apply goes straight to the arrival.
    const auto place = [=](float elapsed) { object->setLocalPos(from + elapsed / seconds * (target - from), true); };
    add(moves, object, seconds, place, [=] { object->setLocalPos(target, true); });
}

void ScriptedMovements::throwTo(GameObject* object, const b2Vec2& target, float seconds) {
    const b2Vec2 from = object->getWorldPos();
    const auto place = [=](float elapsed) {
        const b2Vec2 fall(0.0f, 0.5f * object->world->GetGravity().y * seconds * seconds);
        // Solves target = from + velocity * t + fall. With gravity -10, 2 seconds and equal
        // heights, fall is -20 and the upward speed 20 / 2 = 10.
        const b2Vec2 velocity = 1.0f / std::max(seconds, k_fixedStep) * (target - from - fall);
        object->setLocalPos(getTrajectoryPoint(object->world, from, velocity, elapsed / k_fixedStep), true);
    };
    add(throws, object, seconds, place, [=] { object->setLocalPos(target, true); });
}

void ScriptedMovements::rotateTo(GameObject* object, float angle, float seconds) {
    const float from = object->angle;
    // Plain interpolation without wrapping: from 350 to 10 the halfway angle is 180.
    const auto place = [=](float elapsed) { object->setLocalAngle(std::lerp(from, angle, elapsed / seconds)); };
    add(rotations, object, seconds, place, [=] { object->setLocalAngle(angle); });
}

// Rotations go on, and further queued moves or throws of the object stay.
void ScriptedMovements::stop(const GameObject* object) {
    dropOldest(moves, object);
    dropOldest(throws, object);
}

void ScriptedMovements::stopAll(const GameObject* object) {
    for (List* list : {&moves, &throws, &rotations}) {
        while (dropOldest(*list, object)) {
        }
    }
}

void ScriptedMovements::apply() {
    // Raised first, so orders given before this call carry an older number and those given during
    // it the current one.
    ++round;
    for (List* list : {&moves, &throws, &rotations}) apply(*list);
}

void ScriptedMovements::add(List& list, GameObject* object, float seconds, std::function<void(float)> place,
                            std::function<void()> arrive) {
    list.append(
        std::make_unique<Movement>(Movement{object, time, seconds, std::move(place), std::move(arrive), round}));
}

void ScriptedMovements::apply(List& list) {
    for (const Movement* movement : list) {
        // One ordered from a finish handler waits a frame, or a chain of instant moves would never end.
        if (movement->round == round) continue;
        const auto elapsed = static_cast<float>(time - movement->start);
        if (movement->object && elapsed < movement->duration) {
            // A copy: moving the object may reach a script, and that may stop the movement.
            const auto place = movement->place;
            place(elapsed);
            continue;
        }
        // Taken out before the handlers run, so a stop from them cannot hit it, while the local
        // pointer keeps it alive.
        const auto finished = list.take(movement);
        if (finished->object) finished->arrive();
        // Tested again because arriving may have removed the object.
        if (finished->object) onFinished(finished->object);
    }
}

bool ScriptedMovements::dropOldest(List& list, const GameObject* object) {
    // The taken movement is destroyed at once; only whether there was one is returned, which ends
    // the loop in stopAll.
    return list.takeIf([object](const Movement* movement) { return movement->object == object; }) != nullptr;
}
