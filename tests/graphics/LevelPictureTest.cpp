#include "engine/scene/Stage.h"
#include "graphics/LevelPicture.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

constexpr Color4 k_opaqueRed{255, 0, 0, 255};

/// Claims a rectangle and paints nothing, so that the picture's hole shows.
struct ClaimedCover : Node, OpaqueCover {
    std::optional<Rect> getCoveredRect() const override { return claimed; }
    std::optional<Rect> claimed;
};

using LevelPictureTest = EngineTest;

TEST_F(LevelPictureTest, LeavesOutWhatACoverPaintsOverAndNothingElse) {
    const Rect screen = stage().getVisibleRect();
    const Rect lowerLeft{screen.origin, {screen.size.width / 2, screen.size.height / 2}};
    const Vec2 inside = lowerLeft.center();
    const Vec2 besideIt = screen.at({0.75f, 0.25f});
    const Vec2 aboveIt = screen.at({0.25f, 0.75f});
    Image red{static_cast<int>(screen.size.width), static_cast<int>(screen.size.height), {}};
    red.pixels.assign(static_cast<std::size_t>(red.width) * red.height, k_opaqueRed);

    struct Case {
        const char* what;
        int z;
        bool visible;
        std::optional<Rect> claimed;
        bool holeShows;
    };
    const Case cases[] = {
        {"an upright cover", 0, true, lowerLeft, true},
        {"a cover drawn before the picture", -1, true, lowerLeft, false},
        {"a hidden cover", 0, false, lowerLeft, false},
        {"a cover that is not upright", 0, true, std::nullopt, false},
    };
    for (const Case& test : cases) {
        auto* picture = LevelPicture::create(make<Texture>(red));
        picture->setFlippedY(true);  // as the level's own is
        picture->setPosition(screen.center());
        auto* cover = make<ClaimedCover>();
        cover->claimed = test.claimed;
        cover->setVisible(test.visible);
        picture->addChild(cover, test.z);
        show(picture);
        EXPECT_EQ(pixelAt(inside) != k_opaqueRed, test.holeShows) << test.what;
        EXPECT_EQ(pixelAt(besideIt), k_opaqueRed) << test.what;
        EXPECT_EQ(pixelAt(aboveIt), k_opaqueRed) << test.what;
    }
}

TEST_F(LevelPictureTest, IsReadUnfilteredOnlyWhereItLiesPixelForPixel) {
    constexpr Color4 k_opaqueBlue{0, 0, 255, 255};
    const Size frame = stage().getFrameSize();
    Image stripes{static_cast<int>(frame.width), static_cast<int>(frame.height), {}};
    for (int i = 0; i < stripes.width * stripes.height; ++i)
        stripes.pixels.push_back(i % 2 ? k_opaqueBlue : k_opaqueRed);

    for (const float scale : {1.0f, 1.5f}) {
        auto* picture = LevelPicture::create(make<Texture>(stripes));
        picture->setFlippedY(true);
        picture->setPosition(stage().getVisibleCenter());
        picture->setScale(scale);
        show(picture);
        const Image shot = driver->takePicture();
        const int row = shot.height / 2;
        bool blended = false;
        for (int x = 0; x < shot.width; ++x)
            blended |= shot.at(x, row) != k_opaqueRed && shot.at(x, row) != k_opaqueBlue;
        EXPECT_EQ(blended, scale != 1.0f) << "at scale " << scale;
        EXPECT_EQ(picture->getTexture()->getFilter(), Filter::Linear) << "for the covers drawn after it";
    }
}

TEST_F(LevelPictureTest, OnlyAnUprightImageCanBeCovered) {
    const Rect rect{{10, 20}, {30, 40}};
    EXPECT_EQ(uprightImage(translation({5, 5}) * scaling(2.0f), rect), (Rect{{25, 45}, {60, 80}}));
    Mat4 turned = k_identity;
    turned[0].y = turned[1].x = 1.0f;
    EXPECT_FALSE(uprightImage(turned, rect));
}

}  // namespace
