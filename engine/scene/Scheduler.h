#pragma once

#include <functional>
#include <string>

#include "engine/base/Weak.h"

namespace engine {

/// Something that the frame loop can call back. Every node is one; its callbacks end with it.
/// A frame runs all actions, then all updates, then all timers, each in the order they were scheduled.
/// A callback may schedule and unschedule anything, itself included.
class Schedulable : public Trackable {
public:
    using Callback = std::function<void(float dt)>;

    virtual ~Schedulable() = default;

    virtual void update(float /*dt*/) {}
    /// Has update() called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();

    /// Calls back every `interval` seconds (0: every frame) with the time since the last call.
    /// Scheduling a key that is already scheduled changes only its interval.
    void schedule(const std::string& key, float interval, Callback callback);
    void scheduleOnce(const std::string& key, float delay, Callback callback);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAll();

    /// While false, the callbacks wait.
    virtual bool isRunning() const { return true; }

    static void runUpdatesAndTimers(float dt);

private:
    unsigned updateTicket = 0;  // 0 while no update is scheduled
};

}
