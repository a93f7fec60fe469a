#include "engine/platform/Files.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/tilemap/TileMap.h"
#include "graphics/RenderCommandNodes.h"
#include "graphics/TerrainOcclusion.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

constexpr Color4 k_clear{0, 0, 0, 255};
constexpr Color4 k_sky{0, 0, 255, 255};
constexpr Color4 k_rock{0, 255, 0, 255};
constexpr Color4 k_front{255, 0, 0, 255};
constexpr Color4 k_behind{255, 255, 0, 255};
constexpr int k_skyZ = -2;
constexpr float k_tile = 16.0f;  // pixels

/// Reads the pixels drawn so far at its place in the order: what the terrain will paint over is left as cleared.
struct Probe : RenderCommandNode {
    void onDraw(const Mat4&) override {
        seen.clear();
        for (const Vec2 point : points) {
            const Vec2 pixel = point * contentScale();
            Color4 colour;
            glReadPixels(static_cast<int>(pixel.x), static_cast<int>(pixel.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                         &colour);
            seen.push_back(colour);
        }
    }
    std::vector<Vec2> points;
    std::vector<Color4> seen;
};

/// The level's picture in small: sky, then a probe, then a terrain of a rock tile and a clear one.
class TerrainOcclusionTest : public GameTest {
protected:
    /// The terrain's cells, a row from the top, 1 clear and 2 rock, and the attributes of its layer.
    TerrainOcclusionTest(int columns = 2, int rows = 1, std::string cells = "2,1", std::string look = "")
        : mapColumns(columns), mapRows(rows), mapCells(std::move(cells)), layerLook(std::move(look)) {}

    void SetUp() override {
        GameTest::SetUp();
        Image sheet{36, 18, std::vector<Color4>(36 * 18, Color4{0, 0, 0, 0})};
        for (int y = 1; y <= 16; ++y) std::fill_n(sheet.pixels.begin() + y * 36 + 19, 16, k_rock);
        const std::string path = files::getWritablePath() + "rock.png";
        sheet.savePng(path);
        writeAsset("rock.png", *files::read(path));
        writeAsset("map.tmx", "<map orientation='orthogonal' tilewidth='16' tileheight='16' width='" +
                                  std::to_string(mapColumns) + "' height='" + std::to_string(mapRows) +
                                  "'><tileset firstgid='1' tilewidth='16' tileheight='16' margin='1' spacing='2'>"
                                  "<image source='rock.png'/></tileset>"
                                  "<layer name='Tiles' " +
                                  layerLook + "><data encoding='csv'>" + mapCells + "</data></layer></map>");
        terrain = TileMap::create("map.tmx")->getLayer("Tiles");
        terrain->removeFromParent();

        picture = RenderTexture::create(stage().getVisibleSize());
        picture->addDepthBuffer();
        picture->setAutoDraw(true);
        picture->setClearColor(Color4F{0, 0, 0, 1});
        picture->setPosition(stage().getVisibleCenter());
        // What is drawn into it is placed from its centre.
        picture->addChild(TerrainOcclusion::create(terrain), -3);
        Node* sky = ColorLayer::create(k_sky);
        sky->setPosition(-stage().getVisibleCenter());
        picture->addChild(sky, k_skyZ);
        probe = make<Probe>();
        picture->addChild(probe, -1);
        level = Node::create();
        level->addChild(terrain);
        picture->addChild(level);
        moveLevel(0);
    }

    void moveLevel(int cells) {
        level->setPosition(Vec2{cells * k_tile / contentScale(), 0} - stage().getVisibleCenter());
    }

    /// The middle of a cell of the terrain, in points, with the level moved by `shift` cells; row 0 is the bottom.
    static Vec2 cell(int column, int shift = 0, int row = 0) {
        return Vec2{(column + shift + 0.5f) * k_tile, (row + 0.5f) * k_tile} / contentScale();
    }

    /// A block of one colour, a cell in size, at a place in the level, drawn at its place in the order of `parent`.
    Sprite* addBlock(Node* parent, Color4 colour, Vec2 place, int z = 0) {
        Sprite* sprite = Sprite::create(make<Texture>(Image{1, 1, {colour}}));
        sprite->setContentSize(Size{k_tile, k_tile} / contentScale());
        sprite->setPosition(place - (parent == level ? Vec2{} : stage().getVisibleCenter()));
        parent->addChild(sprite, z);
        return sprite;
    }

    int mapColumns;
    int mapRows;
    std::string mapCells;
    std::string layerLook;

    Ref<TileLayer> terrain;
    Ref<RenderTexture> picture;
    Ref<Probe> probe;
    Ref<Node> level;
};

TEST_F(TerrainOcclusionTest, TheSkyIsShadedOnlyWhereNoRockHidesIt) {
    probe->points = {cell(0), cell(1), cell(2)};
    show(picture);
    EXPECT_EQ(pixelAt(cell(0)), k_rock);
    EXPECT_EQ(pixelAt(cell(1)), k_sky);
    EXPECT_EQ(probe->seen, (std::vector{k_clear, k_sky, k_sky}));

    // Last frame's depth must not hide what the rock has uncovered.
    moveLevel(1);
    EXPECT_EQ(pixelAt(cell(0)), k_sky);
    EXPECT_EQ(pixelAt(cell(0, 1)), k_rock);
    EXPECT_EQ(probe->seen, (std::vector{k_sky, k_clear, k_sky}));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
}

TEST_F(TerrainOcclusionTest, RockThatShowsTheSkyThroughHidesNothing) {
    probe->points = {cell(0)};
    terrain->setOpacity(128);
    show(picture);
    const Color4 blended = pixelAt(cell(0));
    EXPECT_EQ(probe->seen, std::vector{k_sky});
    EXPECT_GT(blended.b, 0);
    EXPECT_GT(blended.g, 0);

    terrain->setOpacity(255);
    level->setVisible(false);
    EXPECT_EQ(pixelAt(cell(0)), k_sky);
    EXPECT_EQ(probe->seen, std::vector{k_sky});
}

/// The rock drawn a cell to the right of its own, and darkened.
class MovedRockTest : public TerrainOcclusionTest {
protected:
    MovedRockTest() : TerrainOcclusionTest(2, 1, "2,1", "offsetx='16' tintcolor='#ff8000'") {}
};

TEST_F(MovedRockTest, TheRockHidesWhereItIsDrawn) {
    probe->points = {cell(0), cell(1)};
    show(picture);
    EXPECT_EQ(pixelAt(cell(0)), k_sky);
    EXPECT_EQ(pixelAt(cell(1)), (Color4{0, 128, 0, 255}));
    EXPECT_EQ(probe->seen, (std::vector{k_sky, k_clear}));
}

/// A rock of 8 by 4 cells, which fills the rasteriser's first two tiles of 64 pixels wholly.
class WideRockTest : public TerrainOcclusionTest {
protected:
    WideRockTest() : TerrainOcclusionTest(8, 4, rock()) {}

    static std::string rock() {
        std::string cells = "2";
        for (int i = 1; i < 8 * 4; ++i) cells += ",2";
        return cells;
    }
};

TEST_F(WideRockTest, WhatTheRockHidesWhollyIsNotDrawnAndAllElseLooksTheSame) {
    // A picture of its own, and so a draw call of its own, behind the rock; another in front of it.
    Sprite* hidden = addBlock(picture, k_behind, cell(2, 0, 1), k_skyZ);
    addBlock(level, k_front, cell(5, 0, 2));
    show(picture);
    const int drawCalls = renderer().getDrawCalls();
    EXPECT_EQ(pixelAt(cell(2, 0, 1)), k_rock);
    EXPECT_EQ(pixelAt(cell(5, 0, 2)), k_front);
    EXPECT_EQ(pixelAt(cell(8)), k_sky);
    EXPECT_EQ(pixelAt(cell(3, 0, 4)), k_sky);

    hidden->setPosition(cell(9, 0, 1) - stage().getVisibleCenter());
    runFrames(1);
    EXPECT_EQ(renderer().getDrawCalls(), drawCalls + 1);
    EXPECT_EQ(pixelAt(cell(9, 0, 1)), k_behind);
}

}
