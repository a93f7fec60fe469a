#pragma once

#include <array>
#include <optional>

#include "engine/base/Weak.h"
#include "engine/render/Material.h"
#include "graphics/noise/GradientNoise.h"

/// A cube of noise that tiles in all three directions, one octave to a colour channel. OpenGL ES 2 has no 3D
/// textures, so it is a stack of slices, and a shader blends between two of them.
class NoiseVolume : public engine::Counted, public engine::Trackable {
public:
    static constexpr int k_size = 64;

    static NoiseVolume* create() { return engine::make<NoiseVolume>(); }
    /// The volume that others already hold, or a new one: all are alike, and each takes a million samples.
    static NoiseVolume* shared();
    NoiseVolume();

    /// A power of two, at most 256. The next sample rebuilds the tables, which reseeds the shared generator.
    void setNoiseFrequency(int value);
    float noise3(const GradientNoise::Point3& point);

    /// The slice at depth z, which wraps at 1, or the one after it.
    engine::Texture* texture2D(double z, bool next = false) const;
    /// Gives a noise shader the two slices around depth z and the blend between them.
    void bindSlices(engine::Material& material, double z) const;

private:
    int frequency = 1;
    std::optional<GradientNoise> lattice;
    std::array<engine::Ref<engine::Texture>, k_size> slices;
};
