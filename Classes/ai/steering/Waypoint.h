#pragma once

#include <box2d/b2_math.h>

#include "engine/base/Weak.h"

/// What an agent does after its last waypoint.
enum loopType : int { LoopTypeNone, LoopTypeForward, LoopTypePingPong };

enum waypointType : int { WaypointTypeMoveTo, WaypointTypeLookAt };

/// A point that an agent moves to or turns toward.
struct Waypoint : engine::Trackable {
    waypointType type = WaypointTypeMoveTo;
    float pauseDuration = 0.0f;  // seconds
    b2Vec2 position{0.0f, 0.0f};
    bool enabled = true;
};
