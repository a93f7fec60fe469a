/*
 * Builds small maps from lists of objects or raw map XML, loads them and checks what became of
 * them: properties, links between objects, terrain, the start place, the grid and the chunks that
 * sleep far from the player. World y grows upwards, while map pixels and grid rows count from the
 * top, so expected places often involve a flip. Unusable input has to end in a default, a logged
 * error or the main menu, never in a stopped game.
 */
#include "ai/steering/Agent.h"
#include "core/GraphicsManager.h"
#include "engine/platform/Files.h"
#include "graphics/lighting/Box2dShadowEngine.h"
#include "level/LevelGrid.h"
#include "level/LevelManager.h"
#include "level/TerrainManager.h"
#include "player/Character.h"
#include "tests/support/LevelTest.h"

namespace {

using LevelLoaderTest = LevelTest;

// A layer needs one value for each cell of the 40 by 20 map it is put into; a 0 in the list means
// no tile.
constexpr int k_arenaCells = 40 * 20;

std::string terrain(const std::string& objects) {
    return "<objectgroup name='Terrain'>" + objects + "</objectgroup>";
}

/// A tile layer of the arena's size.
std::string emptyLayer(const std::string& name) {
    std::string cells = "0";
    for (int i = 1; i < k_arenaCells; ++i) cells += ",0";
    return "<layer name='" + name + "'><data encoding='csv'>" + cells + "</data></layer>";
}

// A zoom of 0 becomes 1, and a colour with two parts instead of three is dropped whole instead of
// being half applied. The usable name beside them still counts.
TEST_F(LevelLoaderTest, MapPropertiesFallBackWhenUnusable) {
    start({.properties = {{"levelZoom", 0}, {"ambientColor", "0.5,0.5"}, {"levelName", "Cellar"}}});
    EXPECT_EQ(GraphicsManager::getInstance()->getLevelZoom(), 1.0f);
    EXPECT_EQ(Box2dShadowEngine::getInstance()->ambientColor, (Rgb{0.1f, 0.1f, 0.1f}));
    EXPECT_EQ(LevelManager::getInstance()->levelName, "Cellar");
}

// Of "b, c,,nobody" two links remain: the space is trimmed, and the empty and the unknown name are
// skipped. A link shows on both ends, so c knows a. Attaching b to a must not shift it in the
// world, and waypoints keep the order of the property, w2 before w1, not that of the map.
TEST_F(LevelLoaderTest, ObjectsGetTheirPropertiesAndFindEachOther) {
    start({.objects = {{"PointLight", {5, 5}, {{"name", "a"}, {"hp", "7.5"}, {"linkedTo", "b, c,,nobody"}}},
                       {"PointLight", {7, 6}, {{"name", "b"}, {"attachedTo", "a"}, {"waypoints", "w2,w1"}}},
                       {"PointLight", {9, 5}, {{"name", "c"}, {"enabled", false}}},
                       {"Waypoint", {1, 1}, {{"name", "w1"}}},
                       {"Waypoint", {2, 2}, {{"name", "w2"}}}}});
    EXPECT_EQ(find("a")->life, 7.5f);
    EXPECT_FALSE(find("c")->enable);
    EXPECT_EQ(find("a")->linkedObjects.size(), 2u);
    EXPECT_TRUE(find("c")->linkedObjects.contains(find("a")));
    EXPECT_EQ(find("b")->parent, find("a"));
    EXPECT_EQ(find("b")->getWorldPos(), b2Vec2(7, 6));
    ASSERT_EQ(find("b")->agent->getWaypointList().size(), 2u);
    EXPECT_EQ(find("b")->agent->getWaypointList().front()->position, b2Vec2(2, 2));
}

// Each map has one fault: outlines of a single point, of points in a row or of one line, a layer
// inside a group, a waypoint name that belongs to no waypoint, and two objects attached to each
// other. The two frames after loading show that the level still runs, which matters most for the
// circle.
TEST_F(LevelLoaderTest, FaultyDataIsLoggedAndSkipped) {
    const std::pair<TestMap, const char*> faults[] = {
        {{.extraXml = terrain("<object x='32' y='32'><polyline points='0,0'/></object>")}, "no area"},
        {{.extraXml = terrain("<object x='64' y='32'><polygon points='0,0 32,0 64,0'/></object>")}, "no area"},
        {{.extraXml = terrain("<object x='96' y='32'><polyline points='0,0 64,0'/></object>")}, "is a line"},
        {{.extraXml = "<group>" + emptyLayer("Decor") + "</group>"}, "not draw: \"Decor\""},
        {{.objects = {{"PointLight", {5, 5}, {{"waypoints", "Player"}}}}}, "no waypoint"},
        {{.objects = {{"PointLight", {5, 5}, {{"name", "a"}, {"attachedTo", "b"}}},
                      {"PointLight", {6, 5}, {{"name", "b"}, {"attachedTo", "a"}}}}},
         "circle"},
    };
    for (const auto& [map, error] : faults) {
        start(map);
        expectError(error);
        runFrames(2);
        EXPECT_TRUE(TerrainManager::getInstance()->getTerrainBodies().empty());
    }
}

// At 32 pixels to a unit and 20 rows, the polygon's origin lies at x = 1200 / 32 = 37.5 and y = 20
// - 512 / 32 = 4. It reaches left to 6.25 and down to 1, so (10, 2.5) is inside and a player
// dropped at x = 8 comes to rest on its top at y = 4. The rectangle is centred on (2, 4).
TEST_F(LevelLoaderTest, TerrainIsSolidAndDrawnEvenWithItsOriginOffScreen) {
    start({.extraXml = terrain("<object x='1200' y='512'><polygon points='0,0 -1000,0 -1000,96 0,96'/></object>"
                               "<object x='32' y='480' width='64' height='64'/>")});
    EXPECT_EQ(pixelAt(screenPoint({10, 2.5f})), (engine::Color4{0, 0, 0, 255}));
    EXPECT_NE(pixelAt(screenPoint({2, 4})), pixelAt(screenPoint({2, 7})));
    movePlayer({8, 5});
    runSeconds(1.0f);
    EXPECT_NEAR(player()->getWorldPos().y, 4.4f, 0.3f);
    screenshot("terrain");
}

TEST_F(LevelLoaderTest, ThePlayerStartsAtTheNamedObject) {
    writeMap({.objects = {{"Waypoint", {20, 1.5f}, {{"name", "gate"}}}}});
    startFile("test.tmx", "gate");
    EXPECT_NEAR(player()->getWorldPos().x, 20.0f, 0.01f);
    // An empty file name continues the saved game. The test never saves by itself, so starting at
    // the gate must already have stored that place.
    startFile("");
    EXPECT_NEAR(player()->getWorldPos().x, 20.0f, 0.01f);
}

TEST_F(LevelLoaderTest, AMapThatCannotBePlayedLeadsToTheMenu) {
    writeAsset("bare.tmx", "<map orientation='orthogonal' width='2' height='2' tilewidth='32' tileheight='32'/>");
    for (const char* file : {"missing.tmx", "bare.tmx", "../levels/map0.tmx", "/etc/hostname"}) {
        startFile(file);
        expectError(file);
        EXPECT_EQ(driver->sceneName(), "MainMenu");
    }
    // None of the failed starts may leave a save to continue, so the empty name leads to map0.tmx.
    startFile("");
    EXPECT_EQ(LevelManager::getInstance()->currentLevel, "map0.tmx");
}

// The floor fills the row from y = 0 to 1, so 0.9 is blocked and 1.1 is free. Places outside give
// null, even 1e30, which no int can hold, and -0.1, which a plain cast would turn into column 0.
TEST_F(LevelLoaderTest, TheGridMapsPlacesToCells) {
    start();
    LevelGrid& grid = *objects().getLevelGrid();
    EXPECT_TRUE(grid.getNodeFromPosition({5.2f, 0.9f})->blocked);
    EXPECT_TRUE(grid.getNodeFromPosition({5.2f, 1.1f})->walkable);
    EXPECT_TRUE(grid.getNodeFromPosition({5.2f, 1.1f})->noTile);
    EXPECT_EQ(grid.getNodeFromPosition({5, 1e30f}), nullptr);
    EXPECT_EQ(grid.getChunkFromPosition({-0.1f, 5}), nullptr);

    const auto cellsUnder = [&grid](const b2AABB& box) {
        std::vector<int> cells;
        grid.getNodeIndicesFromBox(box, cells);
        return cells;
    };
    // Indices count along rows of 40 from the top left, so the box from y = 19 to 20 lies in row
    // 0. Touching x = 3 or y = 19 does not bring in the neighbouring cells.
    EXPECT_EQ(cellsUnder({{2, 19}, {3, 20}}), std::vector{2});
    // Clipped to the map, this box keeps column 0 of the two top rows: indices 0 and 40.
    EXPECT_EQ(cellsUnder({{-3, 18}, {1, 25}}), (std::vector{0, 40}));
    EXPECT_TRUE(cellsUnder({{50, 1}, {52, 2}}).empty());
}

// The crate at x = 31 and the cell at x = 33 both wake between the player's places 8.4 and 8.6,
// although they are two units apart: whole chunks switch, not single objects by their own
// distance.
TEST_F(LevelLoaderTest, ChunksWakeAsThePlayerComesNear) {
    start({.rows = {"  P", std::string(100, '#')}, .objects = {{"Crate", {31, 1.5f}, {{"name", "far"}}}}});
    movePlayer({8.4f, 5});
    runFrames(2);
    EXPECT_FALSE(find("far")->getMainBody()->IsEnabled());
    EXPECT_FALSE(objects().getLevelGrid()->getNodeFromPosition({33, 5})->active);
    movePlayer({8.6f, 5});
    runFrames(2);
    EXPECT_TRUE(find("far")->getMainBody()->IsEnabled());
    EXPECT_TRUE(objects().getLevelGrid()->getNodeFromPosition({33, 5})->active);
}

}
