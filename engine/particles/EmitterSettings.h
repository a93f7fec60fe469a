#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// A value that each particle draws afresh, up to `variance` to either side of the mean.
struct Varying {
    float mean = 0.0f;
    float variance = 0.0f;

    float draw() const;
};

/// What an emitter throws out. Lengths are points of the emitter's own space, so scaling it scales the whole effect.
/// A particle file is a property list with these names as keys: a Varying is [mean, variance], a Vec2 [x, y], a colour
/// [red, green, blue, alpha] from 0 to 1.
struct EmitterSettings {
    static constexpr float k_endless = -1.0f;
    static constexpr float k_keepSize = -1.0f;

    /// The settings of a particle file, read once. A missing or broken file is logged and emits nothing.
    static const EmitterSettings& load(const std::string& file);
    /// Forgets what was read, so that each file is read again on its next load.
    static void forgetAll();
    /// Flakes that fall from a line as wide as the window.
    static EmitterSettings snow();

    std::string texture;  ///< none: plain squares
    bool additive = false;
    int maxParticles = 0;
    float duration = k_endless;  ///< seconds of emission
    float rate = 0.0f;           ///< particles a second
    int burst = 0;               ///< particles thrown out at once at the start
    Varying life;                ///< seconds
    Vec2 sourcePosition;
    Vec2 positionVariance;
    Varying angle;   ///< of the flight, in degrees counter-clockwise from the x axis
    Varying radius;  ///< how far along its flight a particle starts
    Varying speed;
    Vec2 gravity;
    float drag = 0.0f;  ///< share of its speed that a particle loses in a second; may exceed 1
    Varying sway;       ///< sideways swing, as of a leaf or a bubble
    Varying startSize;
    Varying endSize{k_keepSize};
    Varying rotation;             ///< degrees at birth
    Varying spin;                 ///< degrees a second
    std::vector<Color4F> colors;  ///< passed through evenly over a life; none is white
};

}
