#pragma once

#include <functional>
#include <string>

#include "engine/base/Weak.h"

/// Announcements by name. An observer stops hearing when it is destroyed.
namespace engine::notifications {

/// With a sender, only that sender's announcements are heard.
void observe(const Trackable* observer, const std::string& name, const void* sender, std::function<void()> handler);
void stopObserving(const Trackable* observer);
void post(const std::string& name, const void* sender);

}
