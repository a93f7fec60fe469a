/*
 * Cuts a square two metres wide along five lines and checks that PolygonCut either refuses or
 * returns two pieces whose areas add up to the whole, 4.
 */
#include "physics/PolygonCut.h"

#include <box2d/b2_polygon_shape.h>
#include <gtest/gtest.h>

TEST(PolygonCutTest, CutsGiveTwoSoundHalvesOrNothing) {
    struct Case {
        const char* what;
        b2Vec2 entry;
        b2Vec2 exit;
        float smallerArea;  // 0: refused
    };
    // The strip right of x = 0.5 has an area of 0.5 * 2 = 1, the corner 1 * 1 / 2 = 0.5. The
    // sliver would get 0.1 * 0.1 / 2 = 0.005 and is refused.
    const Case cases[] = {{"upright", {0.5f, -1}, {0.5f, 1}, 1.0f},
                          {"level", {1, 0}, {-1, 0}, 2.0f},
                          {"a corner", {0, 1}, {1, 0}, 0.5f},
                          {"a sliver", {0.9f, 1}, {1, 0.9f}, 0.0f},
                          {"through two vertices", {-1, -1}, {1, 1}, 0.0f}};
    b2PolygonShape square;
    square.SetAsBox(1, 1);
    for (const Case& cut : cases) {
        const auto halves = PolygonCut::splitFixture(square, cut.entry, cut.exit);
        ASSERT_EQ(halves.has_value(), cut.smallerArea > 0.0f) << cut.what;
        if (!halves) continue;
        const float first = PolygonCut::getArea((*halves)[0]);
        const float second = PolygonCut::getArea((*halves)[1]);
        EXPECT_NEAR(std::min(first, second), cut.smallerArea, 1e-5f) << cut.what;
        EXPECT_NEAR(first + second, 4.0f, 1e-5f) << cut.what;
    }
}
