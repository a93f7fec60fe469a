/*
 * Writes small TMX maps, tilesets and pictures as assets, loads them through TileMap and checks
 * what comes back: tile ids, object bounds, merged opaque rectangles, logged errors or the colours
 * of drawn pixels. The fixture builds a sheet of three tiles before each test, and load() wraps a
 * test's own XML in a map whose gids 1 to 3 are those tiles, so further tilesets are numbered from
 * 4 up. In the XML y runs down from the top, while objects and pixels are read with y up from the
 * bottom.
 */
#include "engine/tilemap/TileMap.h"

#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

constexpr Color4 k_topLeft{255, 0, 0, 255};
constexpr Color4 k_topRight{0, 255, 0, 255};
constexpr Color4 k_bottomLeft{0, 0, 255, 255};
constexpr Color4 k_bottomRight{255, 255, 0, 255};
constexpr Color4 k_clear{0, 0, 0, 0};

class TileMapTest : public EngineTest {
protected:
    /// Three tiles of 16 pixels, with a margin of 1 and a spacing of 2. The first is clear, the second has a colour
    /// in each quarter, and the third is the same with one pixel half clear.
    void SetUp() override {
        EngineTest::SetUp();
        Image sheet{54, 18, std::vector<Color4>(54 * 18, k_clear)};
        const Color4 quarters[] = {k_topLeft, k_topRight, k_bottomLeft, k_bottomRight};
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // The row is one down for the margin; the lefts are 1 + 16 + 2 = 19 and 19 + 16 +
                // 2 = 37. For x 9, y 3 the quarter is 3 / 8 * 2 + 9 / 8 = 1, the top right.
                for (const int left : {19, 37}) sheet.pixels[(y + 1) * 54 + x + left] = quarters[y / 8 * 2 + x / 8];
            }
        }
        // The third tile's pixel (8, 8), as 9 - 1 and 45 - 37 are both 8: the top left pixel of
        // its yellow quarter.
        sheet.pixels[9 * 54 + 45].a = 128;
        // savePng takes a file path, so the picture goes through the writable folder before its
        // bytes become an asset.
        const std::string path = files::getWritablePath() + "sheet.png";
        sheet.savePng(path);
        writeAsset("sheet.png", *files::read(path));
        // The source names a folder that the asset does not have, so the drawing tests pass only
        // if the picture is found all the same. Tile id 1 counts from zero within the tileset;
        // with firstgid 1 it is gid 2, the quartered tile.
        writeAsset("sheet.tsx",
                   "<tileset tilewidth='16' tileheight='16' margin='1' spacing='2'><image source='../x/sheet.png'/>"
                   "<tile id='1'><properties><property name='Type' value='Blocked'/></properties></tile></tileset>");
    }

    // A caller's attributes replace the default as a whole, so they must give the orientation
    // again. The result is null for a map that cannot be read; the drawing tests use it unchecked.
    TileMap* load(int columns, int rows, const std::string& content,
                  const std::string& attributes = "orientation='orthogonal'") {
        writeAsset("map.tmx",
                   concat("<map ", attributes, " tilewidth='16' tileheight='16' width='", columns, "' height='", rows,
                          "'><tileset firstgid='1' source='sheet.tsx'/>", content, "</map>"));
        return TileMap::create("map.tmx");
    }

    static std::string layer(const std::string& format, const std::string& data) {
        return concat("<layer name='Tiles'><data ", format, ">", data, "</data></layer>");
    }

    /// A layer of its name and look, in CSV.
    static std::string layer(const std::string& name, const std::string& look, const std::string& data) {
        return concat("<layer name='", name, "' ", look, "><data encoding='csv'>", data, "</data></layer>");
    }

    /// Draws the map with each layer's opaque tiles found, as the level's terrain is drawn.
    void showFindingOpaqueTiles(TileMap* map) {
        // The cast's result is used unchecked, so each child must be a TileLayer. That goes for
        // grouped layers too, which have to be children of the map itself.
        for (Node* child : map->getChildren()) dynamic_cast<TileLayer*>(child)->findOpaqueTiles();
        show(map);
    }

    // Leaves alpha out, and allows each channel to be 1 off for the rounding in blending and
    // tinting.
    static void expectNear(Color4 seen, Color4 expected) {
        const int channels[][2] = {{seen.r, expected.r}, {seen.g, expected.g}, {seen.b, expected.b}};
        for (const auto [got, wanted] : channels) EXPECT_NEAR(got, wanted, 1);
    }
};

TEST_F(TileMapTest, ReadsEveryLayerFormat) {
    // Each format must yield the same cells: 1, 0 in the top row and 2, 1 below. 2147483650 is
    // 0x80000002, gid 2 with the bit for a mirrored tile, which getTileId must leave out. A tile
    // element without a gid counts as 0.
    const std::pair<const char*, const char*> formats[] = {
        {"encoding='csv'", "\n1,0,\n2147483650,1\n"},
        {"", "<tile gid='1'/><tile/><tile gid='2147483650'/><tile gid='1'/>"},
        {"encoding='base64'", "\n AQAAAAAAAAACAACAAQAAAA==\n"},
        {"encoding='base64' compression='zlib'", "eJxjZIAAJgaGBkYgDQACtACF"},
        {"encoding='base64' compression='gzip'", "H4sIAAAAAAACA2NkgAAmBoYGRiANAE4KrAkQAAAA"},
    };
    for (const auto& [format, data] : formats) {
        const TileMap* map = load(2, 2, layer(format, data));
        ASSERT_NE(map, nullptr) << format;
        const TileLayer* tiles = map->getLayer("Tiles");
        // Row 0 is the top one, so (0, 1) is the third value in the data.
        const std::vector ids{tiles->getTileId(0, 0), tiles->getTileId(1, 0), tiles->getTileId(0, 1)};
        EXPECT_EQ(ids, (std::vector{1, 0, 2})) << format;
        EXPECT_EQ(map->getTileProperty(2, "Type").asString(), "Blocked");
    }
}

TEST_F(TileMapTest, ObjectsAreMeasuredFromTheBottom) {
    // The map is 10 * 16 = 160 high. The objects sit inside a group, so getObjects has to look
    // there too.
    const TileMap* map = load(10, 10,
                              "<group><objectgroup name='Things'>"
                              "<object class='Crate' x='8' y='16' width='32' height='48'/>"
                              "<object x='8' y='16'><polyline points='0,0 4.5,-10'/></object>"
                              "<object gid='1' x='8' y='16' width='16' height='16'/></objectgroup></group>");
    const auto things = map->getObjects("Things");
    ASSERT_EQ(things.size(), 3u);
    EXPECT_EQ(things[0].type, "Crate");
    // The file gives the top edge and bounds start at the bottom one: 160 - 16 - 48 = 96.
    EXPECT_EQ(things[0].bounds, (Rect{{8, 96}, {32, 48}}));
    // Points are relative to the origin and have their y turned over as well: 8 + 4.5 = 12.5 and
    // 160 - (16 - 10) = 154.
    EXPECT_EQ(things[1].bounds.origin + things[1].points[1], (Vec2{12.5f, 154}));
    // An object with a gid is placed by its bottom left corner, so its height is not taken off:
    // 160 - 16 = 144.
    EXPECT_EQ(things[2].bounds.origin, (Vec2{8, 144}));
}

TEST_F(TileMapTest, DrawsFlippedTiles) {
    // Plain, mirrored, upside down, and turned a quarter clockwise and counter-clockwise.
    show(load(5, 1, layer("encoding='csv'", "2,2147483650,1073741826,2684354562,1610612738")));
    // What lands near each cell's top left corner: a clockwise turn brings the bottom left quarter
    // there, a counter-clockwise one the top right.
    const Color4 expected[] = {k_topLeft, k_topRight, k_bottomLeft, k_bottomLeft, k_topRight};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pixelAt({i * 16 + 1.0f, 14.0f}), expected[i]) << i;
}

TEST_F(TileMapTest, ADetachedLayerDrawsOnlyWhatIsInView) {
    std::string cells = "2";
    for (int i = 1; i < 500 * 100; ++i) cells += ",2";
    // The Ref keeps the layer alive once it is taken out of the map.
    const Ref<TileLayer> tiles = load(500, 100, layer("encoding='csv'", cells))->getLayer("Tiles");
    tiles->removeFromParent();
    // Half a tile off the grid, as 4008 / 16 = 250.5 and 808 / 16 = 50.5, so that cells are cut at
    // the screen's edges. Screen pixel (1, 1) is then 9 across and 9 up in its cell, in the top
    // right quarter.
    tiles->setPosition({-4008.0f, -808.0f});
    show(tiles);
    EXPECT_EQ(pixelAt({1, 1}), k_topRight);
    EXPECT_EQ(pixelAt({478, 318}), k_bottomLeft);
    EXPECT_EQ(renderer().getDrawCalls(), 1);
    // A view of 480 by 320 touches 31 by 21 cells when off the grid. The bound allows one more
    // each way at 6 vertices a cell, far below the 300000 of the whole layer.
    EXPECT_LE(renderer().getDrawnVertices(), 32 * 22 * 6);
}

TEST_F(TileMapTest, OpaqueCellsInViewMergeIntoRectangles) {
    // Only the second tile is wholly opaque.
    TileLayer* tiles = load(4, 3, layer("encoding='csv'", "2,2,1,2,\n2,2,3,2,\n0,2,2,2"))->getLayer("Tiles");
    tiles->findOpaqueTiles();
    const float scale = contentScale();
    // In the layer's pixels, y up from its bottom.
    const auto covered = [&](const Rect& passView) {
        std::vector<Rect> rects;
        for (const Quad& quad : tiles->findOpaqueQuads(k_identity, passView)) {
            // Corners 0 and 3 serve as the low and the high one. Rounding to whole pixels lets the
            // rectangles be compared exactly.
            const Vec2 low = quad[0].position * scale;
            const Vec2 high = quad[3].position * scale;
            rects.push_back(
                {{std::round(low.x), std::round(low.y)}, {std::round(high.x - low.x), std::round(high.y - low.y)}});
        }
        return rects;
    };
    // 31 pixels stop short of column 2, which starts at 32, so only columns 0 and 1 are in view.
    const Rect leftHalf{{0, 0}, {31 / scale, 100}};
    // Equal runs in the upper two rows join into blocks 32 high: columns 0 and 1, then column 3.
    // The bottom row is a run of its own from 16 to 64. The comparison fixes the order too, upper
    // blocks first and left to right.
    EXPECT_EQ(covered({{0, 0}, {100, 100}}),
              (std::vector<Rect>{{{0, 16}, {32, 32}}, {{48, 16}, {16, 32}}, {{16, 0}, {48, 16}}}));
    // Only the bottom run is cut, from three cells to the one in view.
    EXPECT_EQ(covered(leftHalf), (std::vector<Rect>{{{0, 16}, {32, 32}}, {{16, 0}, {16, 16}}}));
}

TEST_F(TileMapTest, OpaqueTilesAreDrawnApartAndTheOthersStillBlend) {
    // Over a blue backdrop: the third tile's half-clear pixel, 8 pixels in from its top left, lets the blue through.
    const Color4 k_blue{0, 0, 255, 255};
    TileMap* map = load(2, 1, layer("encoding='csv'", "2,3"));
    map->getLayer("Tiles")->findOpaqueTiles();
    Sprite* backdrop = Sprite::create(make<Texture>(Image{32, 16, std::vector<Color4>(32 * 16, k_blue)}));
    backdrop->setAnchorPoint({});
    backdrop->setScale(1.0f / contentScale());
    Node* scene = Node::create();
    scene->addChild(backdrop, -1);
    scene->addChild(map);
    show(scene);
    for (const int opacity : {255, 128}) {
        map->getLayer("Tiles")->setOpacity(opacity);
        runFrames(1);
        // Backdrop, opaque tiles and blended tiles make three calls. At opacity 128 no tile hides
        // what is behind it, so all tiles go into the blended call and two are left.
        EXPECT_EQ(renderer().getDrawCalls(), opacity == 255 ? 3 : 2) << opacity;
        // Yellow has no blue of its own, so what is seen comes from the backdrop: at full opacity
        // about 255 * (1 - 128 / 255) = 127.
        EXPECT_GT(pixelAt({24.5f, 7.5f}).b, 100) << opacity;
        if (opacity == 255) {
            EXPECT_EQ(pixelAt({1, 14}), k_topLeft);
        }
    }
}

TEST_F(TileMapTest, GroupsHideFadeMoveAndTintTheLayersWithin) {
    // Over the cleared screen, a tile in each of four cells of the top row, from the left; the third is moved down.
    const std::string map = "<group><group visible='0'>" + layer("Hidden", "", "2,0,0,0,0,0,0,0") + "</group></group>" +
                            "<group opacity='0.5'><group opacity='0.5'>" + layer("Faded", "", "0,2,0,0,0,0,0,0") +
                            "</group></group>" + "<group offsetx='4' offsety='10'>" +
                            layer("Moved", "offsetx='4' offsety='-2'", "0,0,2,0,0,0,0,0") +
                            "</group><group tintcolor='#80ffff80'>" +
                            layer("Tinted", "tintcolor='#80ff00'", "0,0,0,2,0,0,0,0") + "</group>";
    showFindingOpaqueTiles(load(4, 2, map));
    const Color4 cleared = pixelAt({1, 1});

    EXPECT_EQ(pixelAt({4, 28}), cleared);
    // Nested opacities multiply: 0.5 * 0.5 * 255 is about 64.
    expectNear(pixelAt({17, 30}), {64, 0, 0});
    // 8 pixels right and 8 down.
    EXPECT_EQ(pixelAt({33, 30}), cleared);
    // The offsets of group and layer add up, 4 + 4 across and 10 - 2 down, so the tile covers x 40
    // to 56 and y 8 to 24. Both samples keep clear of the part that the tinted tile overlaps, from
    // x 48 and y 16.
    EXPECT_EQ(pixelAt({41, 17}), k_topLeft);
    EXPECT_EQ(pixelAt({55, 9}), k_bottomRight);
    // Yellow times (0.5, 1, 0) times (1, 1, 0.5), at half opacity.
    expectNear(pixelAt({60, 20}), {64, 128, 0});
}

TEST_F(TileMapTest, AColourKeyClearsItsPixelsOnlyInItsTileset) {
    // A tile whose left half is the key, over the quartered tile, in the first cell; without the key in the second.
    const Color4 key{255, 0, 255, 255};
    Image keyed{16, 16, std::vector<Color4>(16 * 16, k_bottomRight)};
    for (int y = 0; y < 16; ++y) std::fill_n(keyed.pixels.begin() + y * 16, 8, key);
    const std::string path = files::getWritablePath() + "keyed.png";
    keyed.savePng(path);
    writeAsset("keyed.png", *files::read(path));
    // Both tilesets name the same picture, so clearing the key for the first must not change what
    // the second draws.
    const std::string tileset =
        "<tileset firstgid='4' tilewidth='16' tileheight='16'>"
        "<image source='keyed.png' trans='ff00ff'/></tileset>"
        "<tileset firstgid='5' tilewidth='16' tileheight='16'><image source='keyed.png'/>"
        "</tileset>";
    showFindingOpaqueTiles(load(2, 1, tileset + layer("Under", "", "2,2") + layer("Over", "", "4,5")));
    EXPECT_EQ(pixelAt({1, 14}), k_topLeft);
    // The right half is not in the key's colour, so it still covers the tile below, which would
    // show green here.
    EXPECT_EQ(pixelAt({9, 14}), k_bottomRight);
    EXPECT_EQ(pixelAt({17, 14}), key);
}

TEST_F(TileMapTest, WhatIsNotDrawnAsInTheEditorIsOneErrorAFeature) {
    const std::string plain = layer("encoding='csv'", "2,2,2,2");
    // Declares gids from 4 up, which no cell in these cases uses, so a tileset is reported for
    // being declared.
    const auto tileset = [](int width, const std::string& attributes, const std::string& content) {
        return concat("<tileset firstgid='4' tilewidth='", width, "' tileheight='16' ", attributes,
                      "><image source='sheet.png'/>", content, "</tileset>");
    };
    const std::string animated = "<tile id='0'><animation><frame tileid='1' duration='100'/></animation></tile>";
    const std::string offset = "<tileoffset x='0' y='4'/>";
    struct Case {
        std::string attributes;
        std::string content;
        const char* error;  // after "map.tmx has"; none when empty
    };
    // The first three cases hold their feature twice, though one error is wanted for each feature.
    // A tileset 32 wide differs from the grid of 16 and is reported; one of 16 is not. The drawing
    // order matters only where an offset lets tiles overlap, so left-up passes without one, and
    // right-down even with it.
    const Case cases[] = {
        {"", "<imagelayer><image source='sheet.png'/></imagelayer><group><imagelayer/></group>", "image layers"},
        {"", "<group parallaxx='0.5'>" + plain + "</group>" + layer("Far", "parallaxy='2'", "1,1,1,1"),
         "layers with a parallax"},
        {"", tileset(16, "", animated + animated) + plain, "animated tiles"},
        {"", tileset(32, "tilerendersize='grid'", "") + plain, "a tileset drawn at the grid's size"},
        {"", tileset(16, "tilerendersize='grid'", "") + plain, ""},
        {"renderorder='left-up'", tileset(16, "", offset) + plain, "overlapping tiles"},
        {"renderorder='left-up'", plain, ""},
        {"renderorder='right-down'", tileset(16, "", offset) + plain, ""},
        {"backgroundcolor='#202020'", plain, "a background colour"},
    };
    for (const auto& [attributes, content, error] : cases) {
        EXPECT_NE(load(2, 2, content, "orientation='orthogonal' " + attributes), nullptr) << content;
        if (*error) {
            expectError(concat("map.tmx has ", error));
        } else {
            EXPECT_THAT(takeLoggedErrors(), testing::IsEmpty()) << content;
        }
    }
}

TEST_F(TileMapTest, ABrokenMapIsOneErrorThatNamesIt) {
    // Faults of syntax, of count (three cells where 2 by 2 needs four), of number and of range.
    // None may yield a half-read map: load must return null.
    const std::string faults[] = {
        "<layer",
        layer("encoding='csv'", "1,2,3"),
        layer("encoding='csv'", "1,x,3,4"),
        layer("encoding='base64' compression='zlib'", "AAAA"),
        "<tileset firstgid='9' tilewidth='0' tileheight='16'><image source='sheet.png'/></tileset>",
        "<objectgroup><object x='1e30'/></objectgroup>",
        "<group tintcolor='#fff'>" + layer("encoding='csv'", "1,2,3,4") + "</group>",
        "<tileset firstgid='9' tilewidth='16' tileheight='16'><image source='sheet.png' trans='pink'/></tileset>",
    };
    for (const std::string& fault : faults) {
        EXPECT_EQ(load(2, 2, fault), nullptr) << fault;
        expectError("map.tmx");
    }
    // These maps are refused for their kind and not for their content, so the message must give
    // the reason as well as the name.
    const std::pair<const char*, const char*> unreadable[] = {
        {"orientation='isometric'", "its orientation is \"isometric\""},
        {"orientation='orthogonal' infinite='1'", "it is infinite"},
    };
    for (const auto& [attributes, fault] : unreadable) {
        EXPECT_EQ(load(2, 2, layer("encoding='csv'", "1,2,3,4"), attributes), nullptr) << attributes;
        expectError(concat("map.tmx: ", fault));
    }
}

}
