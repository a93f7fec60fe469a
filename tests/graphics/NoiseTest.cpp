#include <set>

#include "graphics/noise/Noise.h"
#include "graphics/noise/NoiseTexture.h"
#include "graphics/noise/Perlin.h"
#include "tests/support/GameTest.h"

TEST(NoiseTest, ValueNoiseIsAFixedFunction) {
    EXPECT_NEAR(noise(0), -0.28179f, 1e-5);
    EXPECT_FLOAT_EQ(interpolatedNoise1D(7), smoothedNoise1D(7));
    EXPECT_FLOAT_EQ(perlinNoise1D(1.3f, 0.5f, 2), interpolatedNoise1D(1.3f) + interpolatedNoise1D(2.6f) / 2);
    EXPECT_EQ(perlinNoise1D(1.3f, 0.5f, 0), 0);
}

TEST(NoiseTest, GradientNoiseRepeatsAndDependsOnlyOnItsSeed) {
    const GradientNoise lattice(8, 1);
    EXPECT_EQ(lattice.noise3({2, 3, 5}), 0);
    EXPECT_NE(lattice.noise3({0.25f, 1.5f, 7.75f}), 0);
    EXPECT_EQ(lattice.noise3({0.25f, 1.5f, 7.75f}), lattice.noise3({8.25f, -6.5f, -0.25f}));

    const auto sample = [](int seed) { return Perlin(3, 2, 1, seed).perlin_noise_2D({0.3f, 0.7f}); };
    EXPECT_EQ(sample(1), sample(1));
    EXPECT_NE(sample(1), sample(2));
}

using NoiseVolumeTest = GameTest;

TEST_F(NoiseVolumeTest, ItsSlicesWrapAndPaintANoiseTexture) {
    const engine::Ref<NoiseVolume> volume = NoiseVolume::create();
    EXPECT_EQ(volume->texture2D(1.0), volume->texture2D(0.0));
    EXPECT_EQ(volume->texture2D(0.999, true), volume->texture2D(0.0));
    EXPECT_EQ(volume->texture2D(-0.25), volume->texture2D(0.75));

    writeAsset("firstOctave.fsh", R"(
        uniform sampler2D u_textureLower;
        varying vec2 v_texCoord;
        void main() { gl_FragColor = texture2D(u_textureLower, v_texCoord).rrrr; })");
    show(NoiseTexture::create(400, 300, volume, "firstOctave.fsh"));
    std::set<int> greys;
    for (float x = 20; x < 400; x += 40) greys.insert(pixelAt({x, 110}).r);
    EXPECT_GT(greys.size(), 5u);
}
