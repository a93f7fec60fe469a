#include "graphics/weather/WeatherSystem.h"
#include "tests/support/LevelTest.h"

namespace {
class WeatherTest : public LevelTest {
protected:
    void startIn(const char* weather) { start({.properties = {{"weather", weather}}}); }
    static WeatherSystem& weather() { return *WeatherSystem::getInstance(); }
    static engine::Node& nodeOf(int effect) { return *weather().getWeatherNode()->getEffectNode(effect); }
};

TEST_F(WeatherTest, EachWeatherShowsItsOwnEffectsAndBlowsItsOwnWind) {
    struct Case {
        const char* name;
        std::vector<int> shown;
        float minWind;
        float maxWind;
    };
    const Case cases[] = {{"storm clouds", {4, 8}, -3.0f, -0.3f},
                          {"fog wind", {1, 2}, -0.5f, -0.05f},
                          {"snow", {16}, 0.0f, 0.4f},
                          {"godRays snow", {-1}, 0.0f, 0.0f}};
    for (const Case& sky : cases) {
        SCOPED_TRACE(sky.name);
        startIn(sky.name);
        float low = 99.0f;
        float high = -99.0f;
        for (int frame = 0; frame < 330; ++frame) {
            runFrames(1);
            low = std::min(low, weather().getWind().x);
            high = std::max(high, weather().getWind().x);
        }
        screenshot(std::string("weather ") + sky.name);
        EXPECT_NEAR(low, sky.minWind, 0.05f);
        EXPECT_NEAR(high, sky.maxWind, 0.05f);
        for (const int effect : {-1, 1, 2, 4, 8, 16}) {
            EXPECT_EQ(nodeOf(effect).isVisible(), std::ranges::count(sky.shown, effect) == 1) << effect;
        }
    }
}

TEST_F(WeatherTest, AStormThundersOnTimeAndFallsSilentWhenItEnds) {
    startIn("storm");
    const auto strikes = [this] { return driver->timesPlayed("thunder.mp3"); };
    runSeconds(2.9f);
    EXPECT_EQ(strikes(), 0);
    ASSERT_TRUE(runUntil([&] { return strikes() == 1; }, 190));
    runFrames(2);
    screenshot("lightning");
    runSeconds(7.9f);
    EXPECT_EQ(strikes(), 1);
    EXPECT_TRUE(runUntil([&] { return strikes() == 2; }, 190));

    weather().setEffect(WeatherSystem::WEATHER_NONE);
    runSeconds(12);
    EXPECT_EQ(strikes(), 2);
    EXPECT_EQ(weather().getWind(), engine::Vec2{});
}

TEST_F(WeatherTest, LeavesThatBlowAwayAreReplaced) {
    startIn("wind");
    const auto& leaves = nodeOf(WeatherSystem::WEATHER_WIND).getChildren();
    const engine::Ref<engine::Node> first = leaves.front();
    EXPECT_TRUE(runUntil([&] { return !first->getParent(); }, 1800));
    runFrames(2);
    EXPECT_EQ(leaves.size(), 6u);
}
}
