#pragma once

namespace engine {

/// Whether a time has come, forgiving the rounding in a sum of frame times.
constexpr bool hasReached(double seconds, double moment) {
    constexpr double k_rounding = 1e-4;
    return seconds >= moment - k_rounding;
}

}
