#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "engine/platform/Runtime.h"
#include "tests/support/GameTest.h"

// Every file under Sfx/, decoded as the game decodes it, for what a player hears: effects at an even loudness,
// nothing that clicks as it starts or stops, and loops that go round without a seam.
namespace {

constexpr double k_loudnessSpread = 6.0;  // decibels either side of the effects' median
constexpr double k_restLevel = 0.01;      // of full scale: a first or last sample further out clicks
constexpr double k_seamSlack = 2.0;       // how much a loop's last-to-first step may outdo the steps beside it
constexpr int k_stepsBesideSeam = 16;     // on each side
constexpr double k_fullScale = 32768.0;

// They go round from the start of each level, faded in by the music's fader.
const std::set<std::string> k_music = {"menuTheme.mp3",    "forestTheme.mp3",   "cavesTheme.mp3", "snowTheme.mp3",
                                       "factoryTheme.mp3", "fortressTheme.mp3", "bossTheme.mp3"};
// The effects that a LoopingSound plays.
const std::set<std::string> k_loopingEffects = {"laser.mp3",
                                                "missile.mp3",
                                                "sounds/Powerup2.wav",
                                                "sounds/items/shieldHum.wav",
                                                "sounds/vehicles/car_idle_loop.wav",
                                                "sounds/vehicles/rotor_loop.wav",
                                                "sounds/weapons/guns/machine_gun_loop.wav",
                                                "sounds/weapons/lasers/resonant_warbly_zap.wav"};

/// One file's samples, interleaved, at full scale 1.
struct Decoded {
    std::string file;
    int channels = 0;
    std::vector<double> samples;

    double sample(std::ptrdiff_t frame, int channel) const {
        const auto frames = static_cast<std::ptrdiff_t>(samples.size()) / channels;
        return samples[((frame % frames + frames) % frames) * channels + channel];
    }
    std::ptrdiff_t lastFrame() const { return static_cast<std::ptrdiff_t>(samples.size()) / channels - 1; }

    /// The largest of the channels' values of `measure(channel)`.
    template <class Measure>
    double loudestChannel(Measure measure) const {
        double largest = 0.0;
        for (int channel = 0; channel < channels; ++channel) largest = std::max(largest, measure(channel));
        return largest;
    }

    double rmsDecibels() const {
        double energy = 0.0;
        for (double value : samples) energy += value * value;
        return 10.0 * std::log10(energy / static_cast<double>(samples.size()));
    }
    double first() const {
        return loudestChannel([&](int channel) { return std::abs(sample(0, channel)); });
    }
    double last() const {
        return loudestChannel([&](int channel) { return std::abs(sample(lastFrame(), channel)); });
    }
    /// The step from the last sample round to the first, and the largest step near it on either side.
    double seam() const {
        return loudestChannel([&](int channel) { return std::abs(sample(0, channel) - sample(-1, channel)); });
    }
    double largestStepBesideSeam() const {
        return loudestChannel([&](int channel) {
            double largest = 0.0;
            for (int frame = 1; frame <= k_stepsBesideSeam; ++frame) {
                largest = std::max({largest, std::abs(sample(frame, channel) - sample(frame - 1, channel)),
                                    std::abs(sample(-frame, channel) - sample(-frame - 1, channel))});
            }
            return largest;
        });
    }
};

class SoundsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        int rate = 0;
        Uint16 format = 0;
        ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels)) << "the mixer is not open";
        ASSERT_EQ(format, AUDIO_S16SYS);
        const std::filesystem::path folder = engine::Runtime::getPackagedAssets() + "/Sfx";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) sounds.push_back(decode(entry.path(), folder));
        }
        std::ranges::sort(sounds, {}, &Decoded::file);
        ASSERT_FALSE(sounds.empty());
    }

    Decoded decode(const std::filesystem::path& path, const std::filesystem::path& folder) const {
        Decoded sound{std::filesystem::relative(path, folder).generic_string(), channels, {}};
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        EXPECT_TRUE(chunk && chunk->alen > 0) << "cannot decode " << sound.file;
        if (!chunk) return sound;
        const auto* values = reinterpret_cast<const Sint16*>(chunk->abuf);
        sound.samples.assign(values, values + chunk->alen / sizeof(Sint16));
        for (double& value : sound.samples) value /= k_fullScale;
        Mix_FreeChunk(chunk);
        return sound;
    }

    std::vector<const Decoded*> named(const std::set<std::string>& files) const {
        std::vector<const Decoded*> found;
        for (const Decoded& sound : sounds) {
            if (files.contains(sound.file)) found.push_back(&sound);
        }
        EXPECT_EQ(found.size(), files.size()) << "a file in the list is not under Sfx/";
        return found;
    }

    std::vector<const Decoded*> effects() const {
        std::vector<const Decoded*> found;
        for (const Decoded& sound : sounds) {
            if (!k_music.contains(sound.file) && !sound.samples.empty()) found.push_back(&sound);
        }
        return found;
    }

    int channels = 0;
    std::vector<Decoded> sounds;
};

}

TEST_F(SoundsTest, EveryEffectIsWithinSixDecibelsOfTheMedian) {
    std::vector<double> levels;
    for (const Decoded* sound : effects()) levels.push_back(sound->rmsDecibels());
    std::ranges::nth_element(levels, levels.begin() + levels.size() / 2);
    const double median = levels[levels.size() / 2];
    for (const Decoded* sound : effects()) {
        EXPECT_NEAR(sound->rmsDecibels(), median, k_loudnessSpread) << sound->file << " against the median";
    }
}

TEST_F(SoundsTest, EveryEffectStartsAtRestAndEveryOneShotEndsAtRest) {
    for (const Decoded* sound : effects()) {
        EXPECT_LE(sound->first(), k_restLevel) << sound->file << " starts with a click";
        if (!k_loopingEffects.contains(sound->file)) {
            EXPECT_LE(sound->last(), k_restLevel) << sound->file << " stops with a click";
        }
    }
}

TEST_F(SoundsTest, EveryLoopGoesRoundWithoutAJump) {
    std::set<std::string> loops = k_music;
    loops.insert(k_loopingEffects.begin(), k_loopingEffects.end());
    for (const Decoded* sound : named(loops)) {
        EXPECT_LE(sound->seam(), std::max(k_restLevel, k_seamSlack * sound->largestStepBesideSeam()))
            << sound->file << " jumps where it goes round";
    }
}
