/*
 * Bakes four octaves of tiling gradient noise into the colour channels of 64 square textures, then
 * serves them by depth. The constructor samples through a lattice that is rebuilt for each
 * octave's frequency. Afterwards a draw needs just two neighbouring slices and a blend factor,
 * which bindSlices derives from the same depth.
 */
#include "graphics/noise/NoiseVolume.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr long k_seed = 54321;
constexpr int k_maxFrequency = 256;

struct Octave {
    int frequency;
    float amplitude;
    std::uint8_t Color4::*channel;
};

constexpr Octave k_octaves[] = {
    {4, 0.5f, &Color4::r}, {8, 0.25f, &Color4::g}, {16, 0.125f, &Color4::b}, {32, 0.0625f, &Color4::a}};

// Rounding down makes negative depths wrap as well: -0.25 becomes 0.75.
double fractionOf(double value) {
    return value - std::floor(value);
}

}  // namespace

NoiseVolume* NoiseVolume::shared() {
    // Held weakly, so the volume goes when its last user does, and a later call bakes it again.
    static Weak<NoiseVolume> s_volume;
    if (!s_volume) s_volume = create();
    return s_volume;
}

NoiseVolume::NoiseVolume() {
    std::vector<Image> images(k_size, Image{k_size, k_size, std::vector<Color4>(k_size * k_size)});
    for (const Octave& octave : k_octaves) {
        setNoiseFrequency(octave.frequency);
        // An octave spans a whole number of lattice cells, or the edges would not meet: frequency
        // 4 gives a step of 0.0625, and 64 steps cover 4 cells.
        const float step = static_cast<float>(octave.frequency) / k_size;
        for (int slice = 0; slice < k_size; ++slice) {
            for (int texel = 0; texel < k_size * k_size; ++texel) {
                const float value = noise3({slice * step, texel / k_size * step, texel % k_size * step});
                // Moves the noise from around zero into the byte range: red at value 0 gives 0.5 *
                // 255 * 1 = 127.5.
                images[slice].pixels[texel].*octave.channel = toByte(octave.amplitude * 255.0f * (value + 1.0f));
            }
        }
    }
    for (int slice = 0; slice < k_size; ++slice) {
        slices[slice] = make<Texture>(images[slice]);
        slices[slice]->setWrap(Wrap::Repeat);
    }
}

void NoiseVolume::setNoiseFrequency(int value) {
    frequency = std::clamp(value, 1, k_maxFrequency);
    // The old tables belong to the old frequency; noise3 builds new ones when it finds none.
    lattice.reset();
}

float NoiseVolume::noise3(const GradientNoise::Point3& point) {
    if (!lattice) lattice.emplace(frequency, k_seed);
    return lattice->noise3(point);
}

Texture* NoiseVolume::texture2D(double z, bool next) const {
    // The remainder joins the last slice to the first: z = 0.99 gives slice 63, and the next one
    // is 64 % 64 = 0.
    return slices[(static_cast<int>(fractionOf(z) * k_size) + (next ? 1 : 0)) % k_size];
}

void NoiseVolume::bindSlices(Material& material, double z) const {
    material.set("u_textureLower", texture2D(z));
    material.set("u_textureUpper", texture2D(z, true));
    material.set("u_animationProgress", static_cast<float>(fractionOf(z * k_size)));
}
