#pragma once

#include "engine/render/Gl.h"

namespace engine {

/// Where every program finds its vertex attributes.
enum Attribute : GLuint { ATTRIBUTE_POSITION, ATTRIBUTE_TEX_COORD, ATTRIBUTE_COLOR };

}
