/*
 * Gives tests an engine that they advance frame by frame. The constructor settles the options,
 * SetUp() builds the driver from them, and TearDown() destroys it and then requires an empty error
 * log. GameTest adds the launch of the game to this. The helpers need the driver, so they can be
 * used from SetUp() on, but not in a constructor.
 */
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Window.h"
#include "engine/scene/Stage.h"

namespace {
constexpr engine::Size k_designSize{480.0f, 320.0f};
constexpr int k_hexBase = 16;
}

std::string fromHex(std::string_view digits) {
    std::string bytes;
    // "4a6f" gives the two bytes 0x4a and 0x6f. A last digit without a partner is left out, and a
    // pair that does not start a number makes stoi() throw.
    for (std::size_t at = 0; at + 1 < digits.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(std::string(digits.substr(at, 2)), nullptr, k_hexBase));
    }
    return bytes;
}

EngineTest::EngineTest() {
    const char* size = std::getenv("BRASSQUALL_TEST_SIZE");
    engine::WindowOptions window;
    window.setSize(size ? size : "480x320");
    options.width = window.width;
    options.height = window.height;
}

void EngineTest::SetUp() {
    driver = std::make_unique<Driver>(options);
    engine::stage().setDesignSize(k_designSize);
}

void EngineTest::TearDown() {
    // Comes before the check, so that errors logged while the driver shuts down count as well.
    driver.reset();
    EXPECT_THAT(engine::takeLoggedErrors(), testing::IsEmpty());
}

void EngineTest::writeAsset(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = std::filesystem::path(driver->getOptions().assetFolder) / name;
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the cache is purged.
    std::ofstream(path, std::ios::binary) << bytes;
    engine::files::purgeLookupCache();
}

void EngineTest::show(engine::Node* node) {
    engine::stage().replaceScene(engine::Scene::createWith(node));
    runFrames(1);
}

void EngineTest::runSeconds(float seconds) {
    // Rounds to the nearest whole frame; less than half a frame runs none.
    runFrames(static_cast<int>(std::lround(seconds / engine::clock::k_frameSeconds)));
}

bool EngineTest::runUntil(const std::function<bool()>& condition, int maxFrames) {
    // Tested before each frame and once more at the end, so a condition that already holds costs
    // no frame. It should not change anything, as it is called repeatedly.
    for (int frame = 0; frame < maxFrames && !condition(); ++frame) runFrames(1);
    return condition();
}

engine::Color4 EngineTest::pixelAt(engine::Vec2 point) {
    const engine::Image picture = driver->takePicture();
    const engine::Vec2 pixel = engine::stage().pointToPixel(point);
    // A point on the far edge falls one past the last pixel: in a picture 480 wide, 480 reads
    // column 479.
    return picture.at(std::clamp(static_cast<int>(pixel.x), 0, picture.width - 1),
                      std::clamp(static_cast<int>(pixel.y), 0, picture.height - 1));
}

void EngineTest::expectError(const std::string& text) {
    // Takes the errors out of the log, so that TearDown() does not find them again.
    EXPECT_THAT(engine::takeLoggedErrors(), testing::ElementsAre(testing::HasSubstr(text)));
}

void GameTest::SetUp() {
    EngineTest::SetUp();
    // A failed launch ends the test here, before its body runs.
    ASSERT_TRUE(driver->launch());
}
