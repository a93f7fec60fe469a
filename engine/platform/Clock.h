#pragma once

#include <cstdint>

/// Time as the game may know it: it moves only with the frames, so that a run repeats exactly.
namespace engine::clock {

constexpr float k_frameSeconds = 1.0f / 60.0f;

/// The sum of the frame times delivered since launch.
double seconds();
std::uint64_t frameNumber();
void advance(float dt);

/// Seconds since 1970; after setEpoch, that value plus seconds().
std::int64_t wallSeconds();
void setEpoch(std::int64_t secondsSince1970);

/// The frame time to deliver for a measured one: near misses of 1/60 s are exact, and a stall counts as one frame.
float steadyFrameTime(double measuredSeconds);

}
