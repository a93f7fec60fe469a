#pragma once

#include "core/Profile.h"

namespace engine {
struct MapObject;
}

/// The profile of an object's type, with the name, size and properties that the map gives this one.
Profile profileOfMapObject(const engine::MapObject& object);
