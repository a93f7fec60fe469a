/*
 * Keeps a frame count and a sum of frame times that change only through advance(), and derives the
 * wall time from that sum once an epoch is set.
 */
#include "engine/platform/Clock.h"

#include <cmath>
#include <ctime>
#include <optional>

namespace engine::clock {
namespace {
constexpr double k_jitterSeconds = 0.002;
constexpr double k_stallSeconds = 0.25;

double s_seconds = 0.0;
std::uint64_t s_frameNumber = 0;
std::optional<std::int64_t> s_epoch;
}

double seconds() {
    return s_seconds;
}

std::uint64_t frameNumber() {
    return s_frameNumber;
}

void advance(float dt) {
    s_seconds += dt;
    ++s_frameNumber;
}

std::int64_t wallSeconds() {
    return s_epoch ? *s_epoch + static_cast<std::int64_t>(s_seconds) : std::time(nullptr);
}

void setEpoch(std::int64_t secondsSince1970) {
    s_epoch = secondsSince1970;
}

float steadyFrameTime(double measuredSeconds) {
    // 0.018 s is 1.3 ms off and becomes 1/60, 0.020 s passes unchanged, and 0.3 s is a stall and
    // becomes 1/60.
    const bool onTime = std::abs(measuredSeconds - k_frameSeconds) <= k_jitterSeconds;
    return onTime || measuredSeconds > k_stallSeconds ? k_frameSeconds : static_cast<float>(measuredSeconds);
}

}
