#pragma once

#include <array>

#include "engine/base/Geometry.h"

namespace engine {

struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    Color4 color;
};

/// Bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

}
