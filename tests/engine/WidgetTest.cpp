/*
 * Drives a menu with simulated touches and samples the drawn pixels of a nine-slice box and a
 * progress bar. All use one framed texture, whose red edge and green middle tell which part of the
 * picture landed at a point.
 */
#include "engine/ui/Menu.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/ProgressBar.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

constexpr Color4 k_edge{255, 0, 0, 255};
constexpr Color4 k_middle{0, 255, 0, 255};

/// Thirty pixels square, with its middle ninth in a colour of its own.
Texture* framedTexture() {
    Image image{30, 30, {}};
    // Column i % 30 and row i / 30 must both be 10 to 19: 315 is column 15, row 10, so it is in
    // the middle.
    for (int i = 0; i < 30 * 30; ++i) image.pixels.push_back(i % 30 / 10 == 1 && i / 300 == 1 ? k_middle : k_edge);
    auto* texture = make<Texture>(image);
    texture->setFilter(Filter::Nearest);
    return texture;
}

}

using WidgetTest = EngineTest;

TEST_F(WidgetTest, AMenuTakesOnlyTapsThatEndOnAnItemWhileItIsShownAndEnabled) {
    std::vector<int> seen;
    auto* toggle = ToggleMenuItem::create(
        {Sprite::create(framedTexture()), Sprite::create(framedTexture())},
        [&](Node* item) { seen.push_back(static_cast<ToggleMenuItem*>(item)->getSelectedIndex()); });
    Menu* menu = Menu::create({toggle});
    menu->setPosition({240, 160});
    show(menu);

    driver->tapAt({250, 170});
    driver->touch(0, {240, 160});
    driver->touch(0, {300, 160});
    driver->lift(0);
    menu->setEnabled(false);
    driver->tapAt({240, 160});
    menu->setEnabled(true);
    menu->getParent()->setVisible(false);
    driver->tapAt({240, 160});
    menu->getParent()->setVisible(true);
    driver->tapAt({240, 160});
    // Only the first and last taps count, taking the toggle from 0 to 1 and back.
    EXPECT_EQ(seen, (std::vector{1, 0}));
}

TEST_F(WidgetTest, ANineSliceKeepsItsBorderAndABarIsCutNotSqueezed) {
    Node* box = make<NineSlice>(framedTexture());
    box->setContentSize({200, 100});
    box->setPosition({200, 200});
    show(box);
    EXPECT_EQ(pixelAt({108, 200}), k_edge);
    // The box starts at (100, 150), so its middle begins at x 110. Stretched as a whole, its side
    // border would be 67 wide and cover this point.
    EXPECT_EQ(pixelAt({112, 238}), k_middle);
    EXPECT_EQ(pixelAt({200, 242}), k_edge);

    auto* bar = make<ProgressBar>(framedTexture());
    bar->setPosition({115, 115});
    bar->setPercent(50);
    show(bar);
    EXPECT_EQ(pixelAt({107, 115}), k_edge);
    // Half of the bar, from 100 to 130, ends at 115. Squeezed into that half, the picture would
    // show its right edge here.
    EXPECT_EQ(pixelAt({113, 115}), k_middle);
    EXPECT_EQ(pixelAt({117, 115}).g, 0);
}
