#pragma once

#include "core/NonCopiable.h"

#include <functional>

class b2Body;
class b2Fixture;

/// Changes to bodies that were asked for inside a physics callback, where Box2D would abort on them. They run in order
/// as soon as the step, or whatever else caused the callback, has returned. Outside a callback they run at once.
/// An object queues its own changes through GameObject::whenWorldUnlocked.
class BodyQueue {
public:
    /// Marks a physics callback or a step for as long as it lives.
    class Hold : NonCopiable {
    public:
        Hold();
        ~Hold();
    };

    /// While one lives, direct changes still run at once, but those that callbacks queue wait for its end. It keeps
    /// them away from work that is half done, such as an object's destructor.
    class Batch : NonCopiable {
    public:
        Batch();
        ~Batch();
    };

    static bool isHeld();

    static void run(std::function<void()> change);

    /// The change is dropped if the body is destroyed first.
    static void run(b2Body* body, std::function<void()> change);

    static void setEnabled(b2Body* body, bool enabled);
    static void destroyFixture(b2Fixture* fixture);

    /// Runs what is waiting, unless there is a hold or a batch.
    static void flush();

    /// Drops the changes to a body that is being destroyed.
    static void forget(const b2Body* body);
};
