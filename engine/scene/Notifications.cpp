/*
 * Keeps a list of named observations and, on a post, calls the handlers that match the name and
 * sender in the order of registration.
 */
#include "engine/scene/Notifications.h"

#include <vector>

#include "engine/base/Lasting.h"

namespace engine::notifications {
namespace {
struct Observation {
    Weak<const Trackable> observer;
    std::string name;
    const void* sender;
    std::function<void()> handler;
};
Lasting<std::vector<std::shared_ptr<Observation>>> s_observations;
}

void observe(const Trackable* observer, const std::string& name, const void* sender, std::function<void()> handler) {
    // Entries whose observer is gone or has stopped are swept here, when the next one is added.
    std::erase_if(*s_observations, [](const auto& observation) { return !observation->observer; });
    s_observations->push_back(std::make_shared<Observation>(Observation{observer, name, sender, std::move(handler)}));
}

void stopObserving(const Trackable* observer) {
    for (const auto& observation : *s_observations) {
        if (observation->observer == observer) observation->observer = nullptr;
    }
}

void post(const std::string& name, const void* sender) {
    // The copy lets a handler add or sweep entries, and it shares them, so an observer stopped
    // during the post is skipped.
    for (const auto& observation : std::vector(*s_observations)) {
        const bool fromSender = !observation->sender || observation->sender == sender;
        if (observation->observer && observation->name == name && fromSender) observation->handler();
    }
}

}
