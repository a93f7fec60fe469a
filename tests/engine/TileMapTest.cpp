#include "engine/tilemap/TileMap.h"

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
                for (const int left : {19, 37}) sheet.pixels[(y + 1) * 54 + x + left] = quarters[y / 8 * 2 + x / 8];
            }
        }
        sheet.pixels[9 * 54 + 45].a = 128;
        const std::string path = files::getWritablePath() + "sheet.png";
        sheet.savePng(path);
        writeAsset("sheet.png", *files::read(path));
        writeAsset("sheet.tsx",
                   "<tileset tilewidth='16' tileheight='16' margin='1' spacing='2'><image source='../x/sheet.png'/>"
                   "<tile id='1'><properties><property name='Type' value='Blocked'/></properties></tile></tileset>");
    }

    TileMap* load(int columns, int rows, const std::string& content) {
        writeAsset("map.tmx",
                   concat("<map orientation='orthogonal' tilewidth='16' tileheight='16' width='", columns, "' height='",
                          rows, "'><tileset firstgid='1' source='sheet.tsx'/>", content, "</map>"));
        return TileMap::create("map.tmx");
    }

    static std::string layer(const std::string& format, const std::string& data) {
        return concat("<layer name='Tiles'><data ", format, ">", data, "</data></layer>");
    }
};

TEST_F(TileMapTest, ReadsEveryLayerFormat) {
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
        const std::vector ids{tiles->getTileId(0, 0), tiles->getTileId(1, 0), tiles->getTileId(0, 1)};
        EXPECT_EQ(ids, (std::vector{1, 0, 2})) << format;
        EXPECT_EQ(map->getTileProperty(2, "Type").asString(), "Blocked");
    }
}

TEST_F(TileMapTest, ObjectsAreMeasuredFromTheBottom) {
    const TileMap* map = load(10, 10,
                              "<group><objectgroup name='Things'>"
                              "<object class='Crate' x='8' y='16' width='32' height='48'/>"
                              "<object x='8' y='16'><polyline points='0,0 4.5,-10'/></object>"
                              "<object gid='1' x='8' y='16' width='16' height='16'/></objectgroup></group>");
    const auto things = map->getObjects("Things");
    ASSERT_EQ(things.size(), 3u);
    EXPECT_EQ(things[0].type, "Crate");
    EXPECT_EQ(things[0].bounds, (Rect{{8, 96}, {32, 48}}));
    EXPECT_EQ(things[1].bounds.origin + things[1].points[1], (Vec2{12.5f, 154}));
    EXPECT_EQ(things[2].bounds.origin, (Vec2{8, 144}));
}

TEST_F(TileMapTest, DrawsFlippedTiles) {
    // Plain, mirrored, upside down, and turned a quarter clockwise and counter-clockwise.
    show(load(5, 1, layer("encoding='csv'", "2,2147483650,1073741826,2684354562,1610612738")));
    const Color4 expected[] = {k_topLeft, k_topRight, k_bottomLeft, k_bottomLeft, k_topRight};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pixelAt({i * 16 + 1.0f, 14.0f}), expected[i]) << i;
}

TEST_F(TileMapTest, ADetachedLayerDrawsOnlyWhatIsInView) {
    std::string cells = "2";
    for (int i = 1; i < 500 * 100; ++i) cells += ",2";
    const Ref<TileLayer> tiles = load(500, 100, layer("encoding='csv'", cells))->getLayer("Tiles");
    tiles->removeFromParent();
    tiles->setPosition({-4008.0f, -808.0f});
    show(tiles);
    EXPECT_EQ(pixelAt({1, 1}), k_topRight);
    EXPECT_EQ(pixelAt({478, 318}), k_bottomLeft);
    EXPECT_EQ(renderer().getDrawCalls(), 1);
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
            const Vec2 low = quad[0].position * scale;
            const Vec2 high = quad[3].position * scale;
            rects.push_back(
                {{std::round(low.x), std::round(low.y)}, {std::round(high.x - low.x), std::round(high.y - low.y)}});
        }
        return rects;
    };
    const Rect leftHalf{{0, 0}, {31 / scale, 100}};
    EXPECT_EQ(covered({{0, 0}, {100, 100}}),
              (std::vector<Rect>{{{0, 16}, {32, 32}}, {{48, 16}, {16, 32}}, {{16, 0}, {48, 16}}}));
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
        EXPECT_EQ(renderer().getDrawCalls(), opacity == 255 ? 3 : 2) << opacity;
        EXPECT_GT(pixelAt({24.5f, 7.5f}).b, 100) << opacity;
        if (opacity == 255) {
            EXPECT_EQ(pixelAt({1, 14}), k_topLeft);
        }
    }
}

TEST_F(TileMapTest, ABrokenMapIsOneErrorThatNamesIt) {
    const std::string faults[] = {
        "<layer",
        layer("encoding='csv'", "1,2,3"),
        layer("encoding='csv'", "1,x,3,4"),
        layer("encoding='base64' compression='zlib'", "AAAA"),
        "<tileset firstgid='9' tilewidth='0' tileheight='16'><image source='sheet.png'/></tileset>",
        "<objectgroup><object x='1e30'/></objectgroup>",
    };
    for (const std::string& fault : faults) {
        EXPECT_EQ(load(2, 2, fault), nullptr) << fault;
        expectError("map.tmx");
    }
}

}
