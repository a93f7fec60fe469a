/*
 * Checks both ends of the range of window shapes that the game accepts. RefusedWindowTest rebuilds
 * the driver for sizes outside the range and expects launch() to fail with an error, while
 * WindowShapeTest repeats its screen checks at the narrowest and the widest shape. Layout is
 * judged by the world boxes of nodes, which must not overlap or leave the screen.
 */
#include "GUI/hud/HudLayer.h"
#include "GUI/scenes/LevelSelectionMenu.h"
#include "engine/platform/Log.h"
#include "player/Character.h"
#include "player/items/Item.h"
#include "tests/GUI/ScreenTest.h"

using namespace engine;

namespace {

using WindowSize = std::pair<int, int>;

// The corners are sorted because a mirrored node has them swapped. Two of them are enough as long
// as the node is not tilted.
Rect worldBox(const Node* node) {
    const Vec2 corner = node->convertToWorldSpace({});
    const Vec2 opposite = node->convertToWorldSpace(node->getContentSize().toVec2());
    const Vec2 low{std::min(corner.x, opposite.x), std::min(corner.y, opposite.y)};
    const Vec2 high{std::max(corner.x, opposite.x), std::max(corner.y, opposite.y)};
    return {low, {high.x - low.x, high.y - low.y}};
}

// Buttons set side by side only touch.
bool overlap(const Rect& a, const Rect& b) {
    constexpr float k_slack = 0.01f;  // points
    // With a ending at 100 and b starting there, 100.01 < 100 is false, so touching edges do not
    // count.
    return a.minX() + k_slack < b.maxX() && b.minX() + k_slack < a.maxX() && a.minY() + k_slack < b.maxY() &&
           b.minY() + k_slack < a.maxY();
}

bool isOnScreen(const Node* node) {
    const Rect screen = stage().getVisibleRect();
    const Rect box = worldBox(node);
    return screen.contains(box.origin) && screen.contains(box.at({1, 1}));
}

}

class RefusedWindowTest : public EngineTest {};

TEST_F(RefusedWindowTest, WindowsOfOtherShapesAreRefusedInOneLine) {
    // Width over height is 0.56, 0.8, 1.25 and 3.56, where 1.33 to 2.4 is allowed.
    for (const auto& [width, height] : {WindowSize{720, 1280}, {800, 1000}, {1000, 800}, {2560, 720}}) {
        // The old driver goes first; otherwise it would live on until the new one had been built.
        driver.reset();
        options.width = width;
        options.height = height;
        driver = std::make_unique<Driver>(options);
        EXPECT_FALSE(driver->launch());
        expectError(concat("Cannot play in a window of ", width, 'x', height,
                           ": the screens are laid out for shapes from 4:3 to 12:5"));
    }
}

/// The narrowest and the widest windows that the game plays in.
class WindowShapeTest : public ScreenTest, public testing::WithParamInterface<WindowSize> {
protected:
    // The constructor runs before SetUp(), so the size is in place for whatever SetUp() builds
    // from options.
    WindowShapeTest() { std::tie(options.width, options.height) = GetParam(); }
};

TEST_P(WindowShapeTest, TheHudKeepsItsLabelsUprightAndApart) {
    start({.objects = {{"Chest", {3.5f, 1.5f}}}});
    for (const char* item : {"JetPack", "MachineGunWeapon"}) {
        player()->equip(spawn<Item>(item, {20, 8}, {{"name", item}}), true, b2Vec2_zero);
    }
    runFrames(2);
    // These parts must be showing, because the comparison below skips hidden ones and would pass
    // without them.
    ASSERT_TRUE(label("MachineGunWeapon") && label("FULLY VISIBLE") && label("FUEL"));
    ASSERT_TRUE(picture("buttonC.png")->isVisibleInTree());

    HudLayer* hud = nodes<HudLayer>().front();
    std::vector<std::pair<std::string, Node*>> parts;
    for (Label* each : nodes<Label>(hud)) {
        if (!each->isVisibleInTree()) continue;
        EXPECT_GT(each->getScaleX(), 0) << each->getString();
        EXPECT_GT(each->getScaleY(), 0) << each->getString();
        parts.emplace_back(each->getString(), each);
    }
    for (Sprite* each : nodes<Sprite>(hud)) {
        for (const char* frame : {"button.png", "progressFrame.png", "pause.png", "joystick-back.png", "buttonA.png",
                                  "buttonB.png", "buttonC.png"}) {
            if (each->isVisibleInTree() && each->getFrame() == frames::get(frame)) parts.emplace_back(frame, each);
        }
    }
    for (auto first = parts.begin(); first != parts.end(); ++first) {
        // Starting after first compares each pair once and no part with itself.
        for (auto second = std::next(first); second != parts.end(); ++second) {
            EXPECT_FALSE(overlap(worldBox(first->second), worldBox(second->second)))
                << first->first << " and " << second->first;
        }
    }
}

TEST_P(WindowShapeTest, TheInventoryAndTheLevelNumbersAreWhollyOnScreen) {
    start();
    keys({Key::Pause});
    click(picture("i.png"));
    EXPECT_TRUE(isOnScreen(picture("frame.png")));

    stage().replaceScene(LevelSelectionMenu::scene());
    runFrames(2);
    for (int level = 1; level <= 18; ++level) {
        const std::string number = concat(level < 10 ? "0" : "", level);
        EXPECT_TRUE(isOnScreen(label(number))) << number;
    }
}

// 1024x768 is exactly 4:3 and 1440x600 exactly 12:5, so the limits themselves are allowed. The
// size becomes part of the test name, where punctuation such as a colon is not permitted.
INSTANTIATE_TEST_SUITE_P(Extremes, WindowShapeTest, testing::Values(WindowSize{1024, 768}, WindowSize{1440, 600}),
                         [](const auto& size) { return concat(size.param.first, 'x', size.param.second); });
