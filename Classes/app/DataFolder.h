#pragma once

#include "engine/platform/Files.h"

/// Where the save game, the chapter list and the path caches are kept. Ends in a slash; it may not exist yet.
inline std::string dataFolder() {
    return engine::files::getWritablePath() + "brassquallData/";
}
