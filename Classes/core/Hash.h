#pragma once

#include <string_view>

/// The hash behind the ids in saves and path caches, so it must never change. Bytes count as signed.
constexpr unsigned sdbmHash(std::string_view text) {
    constexpr unsigned k_multiplier = 65599;
    unsigned hash = 0;
    for (char byte : text) hash = hash * k_multiplier + static_cast<unsigned>(static_cast<signed char>(byte));
    return hash;
}
