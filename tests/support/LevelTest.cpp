/*
 * Lets a test draw a level as rows of text, play it in the game's own level scene and interfere
 * with it. start() has MapPrinter turn the rows into a TMX file, writes that as an asset and opens
 * it with startFile(). In the rows '#' is ground, '.' a wall behind the player, 'P' the player and
 * anything else open air. Rows count from the top, but the centres of objects are measured from
 * the bottom. The helpers that move the player need a level that is already running.
 */
#include "tests/support/LevelTest.h"

#include <tinyxml2.h>

#include <algorithm>

#include "app/DataFolder.h"
#include "core/GraphicsManager.h"
#include "core/Units.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/scene/Stage.h"
#include "engine/tilemap/MapData.h"
#include "graphics/ShaderSprites.h"
#include "level/LevelGrid.h"
#include "level/LevelManager.h"
#include "level/MainLayer.h"
#include "level/MapObjectProfile.h"
#include "player/Character.h"

using engine::concat;

namespace {

// The height of a printed map is made up to a multiple of this.
constexpr int k_chunkTiles = 10;

// Tiles of the forest's tileset.
constexpr int k_groundTile = 1;
constexpr int k_grassTile = 8;
constexpr int k_wallTile = 99;
constexpr int k_walkableTile = 141;
constexpr int k_blockedTile = k_walkableTile + 1;

/// Prints a test map as TMX.
class MapPrinter {
public:
    // Keeps a reference to the source, which must outlive the printer.
    explicit MapPrinter(const TestMap& source) : map(source), rows(source.rows) {
        // Empty rows go on top, so that heights measured from the bottom stay as drawn: 13 rows
        // get 7 more. The outer remainder turns 10 into 0 when the number already fits, as with 20
        // rows.
        rows.insert(rows.begin(), (k_chunkTiles - rows.size() % k_chunkTiles) % k_chunkTiles, "");
        // The longest row sets the width; shorter ones read as open air at their end.
        for (const std::string& row : rows) width = std::max(width, static_cast<int>(row.size()));
        height = static_cast<int>(rows.size());
    }

    std::string print() const {
        engine::ValueMap properties = map.properties;
        // insert() leaves keys that are already there alone, so these are defaults that a test can
        // override.
        properties.insert({{"levelZoom", 1}, {"ambientColor", "0.8,0.8,0.8"}, {"bkgColor", "0.45,0.6,0.7"}});
        return concat("<map orientation='orthogonal' tilewidth='32' tileheight='32' width='", width, "' height='",
                      height, "'>", propertiesXml(properties), "<tileset firstgid='1' source='forest.tsx'/>",
                      layerXml("Tiles", &MapPrinter::sceneryTile), layerXml("Pathfinding", &MapPrinter::pathTile),
                      collisionXml(), objectsXml(), map.extraXml, "</map>");
    }

private:
    char at(int column, int row) const {
        // Everything outside the map is open air, so callers may ask for neighbours without
        // checking bounds, and ground at the edge has an open side.
        return row >= 0 && row < height && column >= 0 && column < std::ssize(rows[row]) ? rows[row][column] : ' ';
    }
    bool isSolid(int column, int row) const { return at(column, row) == '#'; }

    int sceneryTile(int column, int row) const {
        if (isSolid(column, row)) return isSolid(column, row - 1) ? k_groundTile : k_grassTile;
        // The letter P takes up a cell that could not also hold a dot, so the player's cell is
        // walled if the one to its right is.
        const bool walled = at(column, row) == '.' || (at(column, row) == 'P' && at(column + 1, row) == '.');
        return walled ? k_wallTile : 0;
    }

    int pathTile(int column, int row) const {
        // Ground is blocked, the cell right above ground is walkable and the rest stays empty. In
        // the arena that makes columns 1 to 38 of row 18 walkable.
        return isSolid(column, row) ? k_blockedTile : isSolid(column, row + 1) ? k_walkableTile : 0;
    }

    std::string layerXml(const char* name, int (MapPrinter::*tile)(int, int) const) const {
        std::string cells;
        // Goes through the cells row by row, as the format lists them: in a map 4 wide, cell 6 is
        // column 2 of row 1.
        for (int i = 0; i < width * height; ++i) cells += concat(i ? "," : "", (this->*tile)(i % width, i / width));
        return concat("<layer name='", name, "'><data encoding='csv'>", cells, "</data></layer>");
    }

    /// One box for each run of ground across and for each run down, so that no floor or wall has a seam.
    std::string collisionXml() const {
        std::string xml;
        for (int i = 0; i < width * height; ++i) {
            const int column = i % width;
            const int row = i / width;
            // A run is counted from its first cell alone, the one with no ground to its left or
            // above it; for the other cells the count stays 0. So each run is found once.
            int across = 0;
            int down = 0;
            while (!isSolid(column - 1, row) && isSolid(column + across, row)) ++across;
            while (!isSolid(column, row - 1) && isSolid(column, row + down)) ++down;
            // A column inside thick ground needs no box of its own, as the boxes across cover it.
            // A block 5 wide and 3 high gets three boxes across and two down, at its sides.
            const bool isWall = down > 1 && hasOpenSide(column, row, down);
            // A cell with no ground to either side is left to the box down its column, unless it
            // stands quite alone. The arena comes to three boxes: a floor 40 wide and two walls 20
            // high, which share the corners with it.
            if (across > 1 || (across == 1 && down == 1)) xml += boxXml(column, row, across, 1);
            if (isWall) xml += boxXml(column, row, 1, down);
        }
        return "<objectgroup name='Collision'>" + xml + "</objectgroup>";
    }

    bool hasOpenSide(int column, int top, int length) const {
        // One gap beside the column is enough, at whatever height.
        for (int row = top; row < top + length; ++row) {
            if (!isSolid(column - 1, row) || !isSolid(column + 1, row)) return true;
        }
        return false;
    }

    std::string objectsXml() const {
        std::vector<TestObject> objects = map.objects;
        for (int row = 0; row < height; ++row) {
            const std::size_t column = rows[row].find('P');
            if (column == std::string::npos) continue;
            // Put in front, so that the player is listed before the other objects. The halves lead
            // to the middle of the cell: column 3 of row 18 in a map 20 high gives (3.5, 1.5).
            objects.insert(objects.begin(), {"Player", {column + 0.5f, height - row - 0.5f}, {{"name", "Player"}}});
        }
        std::string xml;
        for (const auto& [type, centre, properties, size, group] : objects) {
            // Type and name are written as they are, so they must hold no apostrophe or other
            // character special to XML. Property values may, since the printer below escapes them.
            const std::string attributes =
                concat(" type='", type, "' name='", engine::lookUp(properties, "name").asString(), "'");
            // Turns a centre measured upwards into the top left corner measured downwards: with
            // height 20, the centre (3.5, 1.5) and size 1 by 1 give left 3 and top 18.
            xml += concat("<objectgroup name='", group, "'>",
                          boxXml(centre.x - size.width / 2, height - centre.y - size.height / 2, size.width,
                                 size.height, attributes, propertiesXml(properties)),
                          "</objectgroup>");
        }
        return xml;
    }

    static std::string boxXml(float left, float top, float across, float down, const std::string& attributes = {},
                              const std::string& content = {}) {
        return concat("<object x='", toPixels(left), "' y='", toPixels(top), "' width='", toPixels(across),
                      "' height='", toPixels(down), "'", attributes, ">", content, "</object>");
    }

    static std::string propertiesXml(const engine::ValueMap& properties) {
        tinyxml2::XMLPrinter printer;
        for (const auto& [name, value] : properties) {
            printer.OpenElement("property");
            printer.PushAttribute("name", name.c_str());
            printer.PushAttribute("value", value.asString().c_str());
            printer.CloseElement();
        }
        return concat("<properties>", printer.CStr(), "</properties>");
    }

    const TestMap& map;
    std::vector<std::string> rows;
    int width = 0;
    int height = 0;
};

}

std::vector<std::string> TestMap::arena() {
    std::vector<std::string> rows(19, "#" + std::string(38, ' ') + "#");
    // Set before the floor is added, so the last row is still the one right above it. With the
    // floor there are 20 rows, which need no padding.
    rows.back()[3] = 'P';
    rows.emplace_back(40, '#');
    return rows;
}

void LevelTest::writeMap(const TestMap& map) {
    writeAsset(map.file, MapPrinter(map).print());
    // The path graph of an earlier map of this name would be taken for this one's.
    std::remove(concat(dataFolder(), LevelGrid::pathCacheName(map.file), ".xml").c_str());
}

void LevelTest::start(const TestMap& map) {
    writeMap(map);
    startFile(map.file);
}

void LevelTest::startFile(const std::string& file, const std::string& spawnName) {
    // An empty scene replaces whatever ran before and gets a frame, so the old level is out of the
    // way when the new one is built.
    show(engine::Node::create());
    LevelManager::getInstance()->campaign = true;
    engine::stage().replaceScene(MainLayer::scene(file, spawnName, /*keepPosition=*/true, b2Vec2_zero));
    runFrames(1);
}

bool LevelTest::runUntilNextLevel() {
    // A weak reference, which turns empty when the old layer is destroyed and does not keep it
    // alive.
    const engine::Weak<MainLayer> old = mainLayer();
    return runUntil(
        [&] { return !old && mainLayer() && mainLayer()->getParent() == engine::stage().getRunningScene(); });
}

GameObject* LevelTest::spawnObject(const std::string& type, const b2Vec2& centre, const engine::ValueMap& overrides) {
    engine::MapObject placed;
    placed.type = type;
    placed.bounds.size = {k_pixelsPerMetre, k_pixelsPerMetre};
    Profile profile = profileOfMapObject(placed);
    // Applied to the finished profile, so these values win over its own.
    for (const auto& [key, value] : overrides) profile.setDefaultAttributeForKey(key, value);
    GameObject* object = objects().createObject(&profile, centre);
    // Records a failure but does not stop the test, so the caller still gets the null pointer.
    EXPECT_NE(object, nullptr) << type << " is not in the table of object types";
    return object;
}

MainLayer* LevelTest::mainLayer() {
    const GraphicsManager* graphics = GraphicsManager::findInstance();
    // Null when no level is there, which runUntilNextLevel() relies on between two levels.
    return graphics ? graphics->getMainLayer() : nullptr;
}

void LevelTest::movePlayer(const b2Vec2& position) {
    player()->setLocalPos(position, true);
    // Otherwise he would carry on with the speed he had, such as that of a fall.
    player()->getMainBody()->SetLinearVelocity(b2Vec2_zero);
    // Box2D does not move a sleeping body, so without this he could hang in the air at the new
    // place.
    player()->getMainBody()->SetAwake(true);
    GraphicsManager::getInstance()->getCamera()->centerAtTarget();
}

void LevelTest::hold(Key key, float seconds) {
    press(key);
    // The key is down for whole frames, as runSeconds() rounds; a time under half a frame would
    // press it without a frame passing.
    runSeconds(seconds);
    release(key);
}

engine::Vec2 LevelTest::screenPoint(const b2Vec2& place) {
    // Metres become level pixels first, since the transform works on those.
    return engine::transformPoint(getLevelToScreenTransform(), toPixels(place));
}

void LevelTest::screenshot(const std::string& name) {
    const char* folder = std::getenv("BRASSQUALL_SHOTS");
    // Without the variable nothing is saved, so tests can call this freely. The folder is created
    // if need be.
    if (folder && engine::files::createDirectory(folder)) driver->saveScreenshot(concat(folder, "/", name, ".png"));
}
