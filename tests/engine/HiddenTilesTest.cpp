/*
 * Checks which tiles of a small target count as hidden behind a cover, and how a quad is cut so
 * that those tiles are left out. Covers and quads are written in target pixels and turned into
 * world points by world(), whose offset and scale make a mix-up of the two units show. hiddenBy
 * builds the object under test, hiddenTilesOf lists its answers for comparison, and piecesOver
 * samples the cut quads at pixel centres.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/HiddenTiles.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

constexpr int k_tile = HiddenTiles::k_tileSize;
// A target of 4 by 2 tiles, the last column and row cut short, with one world point to a pixel but twice as far.
constexpr std::array<int, 2> k_pixels{3 * k_tile + 8, k_tile + 36};
constexpr float k_scale = 2.0f;  // world points a pixel
constexpr Vec2 k_origin{-100.0f, 50.0f};
constexpr Color4 k_white{255, 255, 255, 255};

Vec2 world(float x, float y) {
    return k_origin + Vec2{x, y} * k_scale;
}

/// A quad between two corners given in the target's pixels.
Quad quadOver(Vec2 low, Vec2 high, Rect uv = {{0, 0}, {1, 1}}, Color4 color = k_white) {
    const Vec2 a = world(low.x, low.y);
    const Vec2 b = world(high.x, high.y);
    // The size is signed, so a high corner to the left of the low one gives a negative width and a
    // mirrored quad. Pixel (100, 0) becomes the world point (100, 50), from -100 + 2 * 100 and 50
    // + 2 * 0.
    return makeQuad({a, Size{b.x - a.x, b.y - a.y}}, uv, color);
}

HiddenTiles hiddenBy(std::vector<Quad> cover) {
    const Rect view{k_origin, Size{k_pixels[0] * k_scale, k_pixels[1] * k_scale}};
    return HiddenTiles(cover, view, k_pixels);
}

// Goes row by row, so expected lists must name their tiles in that order.
std::vector<std::array<int, 2>> hiddenTilesOf(const HiddenTiles& hidden) {
    std::vector<std::array<int, 2>> found;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            if (hidden.isHidden(column, row)) found.push_back({column, row});
        }
    }
    return found;
}

/// How many of the pieces cover the centre of the pixel.
int piecesOver(const std::vector<Quad>& pieces, int x, int y) {
    const Vec2 centre = world(x + 0.5f, y + 0.5f);
    int count = 0;
    for (const Quad& piece : pieces) {
        // Corners 0 and 3 are opposite, and minmax orders them whichever way the piece faces. The
        // strict comparisons below leave out a centre that lies right on an edge.
        const auto [left, right] = std::minmax(piece[0].position.x, piece[3].position.x);
        const auto [bottom, top] = std::minmax(piece[0].position.y, piece[3].position.y);
        count += centre.x > left && centre.x < right && centre.y > bottom && centre.y < top;
    }
    return count;
}

TEST(HiddenTilesTest, ATileIsHiddenOnlyWhenTheCoverFillsAllOfItsPixels) {
    struct Case {
        const char* what;
        std::vector<Quad> cover;
        std::vector<std::array<int, 2>> hidden;
    };
    // One pixel short leaves the last column of tile (1, 0) open, so that tile stays visible. An
    // edge at 0.5 runs through the centres of column 0, which does not fill it. Tile (3, 1) has
    // just 8 by 36 pixels, and covering those is enough.
    const std::vector<Case> cases{
        {"one rectangle over two tiles", {quadOver({0, 0}, {2 * k_tile, k_tile})}, {{0, 0}, {1, 0}}},
        {"two that meet inside a tile",
         {quadOver({0, 0}, {100, k_tile}), quadOver({100, 0}, {2 * k_tile, k_tile})},
         {{0, 0}, {1, 0}}},
        {"one pixel short", {quadOver({0, 0}, {2 * k_tile - 1, k_tile})}, {{0, 0}}},
        {"edges through pixel centres", {quadOver({0.5f, 0}, {k_tile, k_tile})}, {}},
        {"the short tiles at the corner, and past the target",
         {quadOver({3 * k_tile, k_tile}, {4 * k_tile, 3 * k_tile})},
         {{3, 1}}},
    };
    for (const Case& test : cases) EXPECT_EQ(hiddenTilesOf(hiddenBy(test.cover)), test.hidden) << test.what;
}

TEST(HiddenTilesTest, TheCutLeavesOutExactlyTheHiddenTiles) {
    // A cover over the tiles (1, 0), (2, 0) and (1, 1), and a quad from the middle of (0, 0) beyond the target.
    const HiddenTiles hidden =
        hiddenBy({quadOver({k_tile, 0}, {3 * k_tile, k_tile}), quadOver({k_tile, k_tile}, {2 * k_tile, 2 * k_tile})});
    const Quad quad = quadOver({20, 10}, {300, 150}, {{0.25f, 0.5f}, {0.5f, 0.25f}});
    std::vector<Quad> pieces;
    hidden.cut(quad, pieces);
    // The quad reaches into the five visible tiles, so three pieces mean that some neighbours
    // share one.
    ASSERT_EQ(pieces.size(), 3u);

    for (int y = 0; y < k_pixels[1]; ++y) {
        for (int x = 0; x < k_pixels[0]; ++x) {
            const bool inQuad = x >= 20 && y >= 10;
            // A count of 0 would be a hole and 2 an overlap, which blending would make visible.
            const int expected = inQuad && !hidden.isHidden(x / k_tile, y / k_tile) ? 1 : 0;
            ASSERT_EQ(piecesOver(pieces, x, y), expected) << x << ", " << y;
        }
    }
    // Each corner of a piece takes the texture coordinates that the whole quad has there.
    const auto texCoordAt = [&](Vec2 position) {
        const Vec2 from = position - quad[0].position;
        const Vec2 size = quad[3].position - quad[0].position;
        // v falls from corner 0 to corner 3: halfway along both sides the result is (0.5, 0.625).
        return Vec2{0.25f + 0.5f * from.x / size.x, 0.75f - 0.25f * from.y / size.y};
    };
    for (const Quad& piece : pieces) {
        for (const Vertex& corner : piece) {
            EXPECT_NEAR(corner.texCoord.x, texCoordAt(corner.position).x, 1e-6f);
            EXPECT_NEAR(corner.texCoord.y, texCoordAt(corner.position).y, 1e-6f);
        }
    }
    // The quad's own corner must survive exactly, not merely within the tolerance above.
    EXPECT_TRUE(std::ranges::any_of(pieces, [&](const Quad& piece) {
        return piece[0].position == quad[0].position && piece[0].texCoord == quad[0].texCoord;
    }));
}

// A quad with uneven colours or displaced corners goes through whole if it touches a visible tile,
// and is dropped if hidden tiles cover it. The height of 100 reaches into the visible second row,
// while 50 stays inside the two hidden tiles.
TEST(HiddenTilesTest, AQuadThatCannotBeCutIsKeptOrLeftOutWhole) {
    const HiddenTiles hidden = hiddenBy({quadOver({0, 0}, {2 * k_tile, k_tile})});
    const auto shaded = [](Vec2 low, Vec2 high) {
        Quad quad = quadOver(low, high);
        quad[3].color = Color4{0, 0, 0, 255};
        return quad;
    };
    const auto turned = [](Vec2 low, Vec2 high) {
        Quad quad = quadOver(low, high);
        std::swap(quad[0].position, quad[1].position);
        return quad;
    };
    // The unary plus turns both lambdas into plain function pointers, giving the list a single
    // element type.
    for (Quad (*shape)(Vec2, Vec2) : {+shaded, +turned}) {
        std::vector<Quad> pieces;
        hidden.cut(shape({10, 10}, {100, 100}), pieces);
        EXPECT_EQ(pieces.size(), 1u);
        pieces.clear();
        hidden.cut(shape({10, 10}, {100, 50}), pieces);
        EXPECT_TRUE(pieces.empty());
    }
}

TEST(HiddenTilesTest, AMirroredQuadKeepsItsCornersAndTheirTextureCoordinates) {
    const HiddenTiles hidden = hiddenBy({quadOver({0, 0}, {2 * k_tile, k_tile})});
    const Quad mirrored = quadOver({100, 0}, {10, 100}, {{0.25f, 0.5f}, {0.5f, 0.25f}});
    std::vector<Quad> pieces;
    hidden.cut(mirrored, pieces);
    ASSERT_EQ(pieces.size(), 1u);
    const Quad& piece = pieces.front();
    EXPECT_EQ(piece[0].position.x, mirrored[0].position.x);
    // The cut moves corner 0 up to the tile boundary, give or take half a pixel, while its x and
    // the opposite corner stay exactly as they were.
    EXPECT_NEAR(piece[0].position.y, world(0, k_tile).y, k_scale / 2);
    EXPECT_EQ(piece[0].texCoord.x, mirrored[0].texCoord.x);
    EXPECT_EQ(piece[3].position, mirrored[3].position);
    EXPECT_EQ(piece[3].texCoord, mirrored[3].texCoord);
}

}
