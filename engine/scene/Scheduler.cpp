/*
 * Runs per-frame updates first and keyed timers second, for owners that are running. Both live in
 * one shared schedule that refers to owners weakly, so a destroyed owner's entries lapse by
 * themselves. Stopping only marks an entry, by a changed ticket or a null owner, and the end of
 * the pass sweeps it out.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/actions/Rounding.h"
#include "engine/base/Lasting.h"

namespace engine {
namespace {
// Valid while its ticket equals the owner's. Stopping and scheduling again within a pass issues a
// new ticket, so the old entry is not revived beside the new one.
struct Update {
    Weak<Schedulable> owner;
    unsigned ticket;
};

struct Timer {
    Weak<Schedulable> owner;  // null once the timer is over
    std::string key;
    Schedulable::Callback callback;
    float interval;
    bool once;
    double waited = 0.0;
};

// Entries are only marked during a pass, and swept after it.
struct Schedule {
    std::vector<Update> updates;
    std::vector<std::unique_ptr<Timer>> timers;
    unsigned lastTicket = 0;
};
Lasting<Schedule> s_schedule;

Timer* findTimer(const Schedulable* owner, const std::string& key) {
    for (const auto& timer : s_schedule->timers) {
        if (timer->owner == owner && timer->key == key) return timer.get();
    }
    return nullptr;
}

void addTimer(Timer timer) {
    if (Timer* existing = findTimer(timer.owner, timer.key)) {
        // Only the interval changes: the earlier callback, the time already waited and the once
        // flag stay.
        existing->interval = timer.interval;
    } else {
        s_schedule->timers.push_back(std::make_unique<Timer>(std::move(timer)));
    }
}

void tick(Timer& timer, float dt) {
    // Time does not count while the owner is not running, so the timer resumes where it was.
    if (!timer.owner || !timer.owner->isRunning()) return;
    timer.waited += dt;
    if (!hasReached(timer.waited, timer.interval)) return;
    // Ended before the call, so that the callback can schedule the same key afresh.
    if (timer.once) timer.owner = nullptr;
    // Passes the whole time waited and drops the excess: at interval 0.5 and steps of 0.2, the
    // third step calls with 0.6 and counting restarts from 0.
    timer.callback(static_cast<float>(std::exchange(timer.waited, 0.0)));
}
}

void Schedulable::scheduleUpdate() {
    if (updateTicket != 0) return;
    updateTicket = ++s_schedule->lastTicket;
    s_schedule->updates.push_back({this, updateTicket});
}

void Schedulable::unscheduleUpdate() {
    updateTicket = 0;
}

void Schedulable::schedule(const std::string& key, float interval, Callback callback) {
    addTimer({this, key, std::move(callback), interval, false});
}

void Schedulable::scheduleOnce(const std::string& key, float delay, Callback callback) {
    addTimer({this, key, std::move(callback), delay, true});
}

void Schedulable::unschedule(const std::string& key) {
    if (Timer* timer = findTimer(this, key)) timer->owner = nullptr;
}

bool Schedulable::isScheduled(const std::string& key) const {
    return findTimer(this, key) != nullptr;
}

void Schedulable::unscheduleAll() {
    unscheduleUpdate();
    for (const auto& timer : s_schedule->timers) {
        if (timer->owner == this) timer->owner = nullptr;
    }
}

void Schedulable::runUpdatesAndTimers(float dt) {
    auto& [updates, timers, lastTicket] = *s_schedule;
    const auto isOver = [](const Update& entry) { return !entry.owner || entry.owner->updateTicket != entry.ticket; };
    // Entries added during the pass lie beyond these counts and first run in the next one.
    const std::size_t updateCount = updates.size();
    const std::size_t timerCount = timers.size();

    for (std::size_t i = 0; i < updateCount; ++i) {
        if (!isOver(updates[i]) && updates[i].owner->isRunning()) updates[i].owner->update(dt);
    }
    for (std::size_t i = 0; i < timerCount; ++i) tick(*timers[i], dt);
    std::erase_if(updates, isOver);

    // What a callback has captured may reach the scheduler as it goes, so the list is whole again by then.
    std::vector<std::unique_ptr<Timer>> over;
    for (auto& timer : timers) {
        // Moving leaves a null pointer behind, which the erase below removes.
        if (!timer->owner) over.push_back(std::move(timer));
    }
    std::erase(timers, nullptr);
}

}
