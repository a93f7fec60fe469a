/*
 * Builds a level from a tile map: static bodies, the path grid, the objects and effects, and then
 * the saved state on top. openMap checks the file, and loadMap does the rest in a fixed order,
 * passing settings to the shared managers and leaving others in the public fields. Objects are
 * created in one pass and connected by name in a second, because one may mention another that
 * comes later. Map shapes are in pixels and physics in metres, so places are converted on the way
 * to bodies and objects. A shape without area or a wrong waypoint is logged and skipped, and the
 * rest still loads.
 */
#include "level/LevelLoader.h"

#include <algorithm>

#include "ai/steering/Agent.h"
#include "core/GameObjectManager.h"
#include "core/GraphicsManager.h"
#include "core/Units.h"
#include "engine/base/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/scene/RenderTexture.h"
#include "engine/tilemap/TileMap.h"
#include "graphics/ShaderSprites.h"
#include "graphics/effects/Effects.h"
#include "graphics/effects/FireFly.h"
#include "graphics/lighting/Box2dShadowEngine.h"
#include "graphics/weather/WeatherSystem.h"
#include "level/LevelGrid.h"
#include "level/LevelManager.h"
#include "level/MapObjectProfile.h"
#include "level/RoomManager.h"
#include "level/TerrainManager.h"
#include "physics/BodyBuilder.h"
#include "physics/ConvexPieces.h"
#include "player/Character.h"
#include "world/props/WaypointGameObject.h"

using engine::MapObject;

namespace {

// Cells along each side of a chunk. Smaller chunks would follow the active radius more closely,
// but leave more of them to test at each update.
constexpr int k_tilesPerChunk = 10;
constexpr int k_fewestFireflies = 2;
constexpr float k_fireflyMinRange = 10.0f;  // pixels
constexpr float k_fireflyMaxRange = 32.0f;
// Must agree with the names that readMapProperties and setupGrid ask for, or a layer in use would
// be reported as unknown.
constexpr std::string_view k_tileLayers[] = {"Tiles", "Pathfinding", "Background", "Foreground"};

// Text that does not give exactly three numbers leaves the colour as it was, so the field's
// default stands.
void readColor(const engine::Value& text, Rgb& color) {
    std::vector<float> numbers;
    Profile::parseVector(text.asString(), numbers);
    if (numbers.size() == 3) color = {numbers[0], numbers[1], numbers[2]};
}

/// The names in "a,b, c".
std::vector<std::string> namesIn(const engine::Value& list) {
    std::vector<std::string> names;
    std::istringstream text(list.asString());
    for (std::string name; std::getline(text, name, ',');) {
        names.push_back(name);
        // Drops one space or one further comma after the separator: "b, c" gives "c" without its
        // space, and "a,,b" gives two names, not three. A second space would stay in the name,
        // which would then match no object.
        if (text.peek() == ' ' || text.peek() == ',') text.ignore();
    }
    return names;
}

void reportShape(const MapObject& shape, const char* fault) {
    const b2Vec2 place = toMetres(shape.bounds.origin);
    engine::logError("The map's shape at (", place.x, ", ", place.y, ") m ", fault);
}

// Collision shapes and terrain alike become static bodies with the terrain filter. The isTerrain
// flag of the callers only decides whether TerrainManager hears of the body.
b2Body* buildGround(b2World* world, engine::Vec2 pixel, FixtureBuilder fixture) {
    return BodyBuilder(b2_staticBody, toMetres(pixel)).fixture(fixture.filter(FILTER_TERRAIN)).build(world);
}

void buildBox(b2World* world, const MapObject& shape, bool isTerrain) {
    // Boxes are given by half their width and height. A rectangle drawn without either is refused
    // before a body is made.
    const b2Vec2 half = toMetres(shape.bounds.size.center());
    if (half.x <= 0.0f || half.y <= 0.0f) return reportShape(shape, "has no area");
    b2Body* body = buildGround(world, shape.bounds.center(), FixtureBuilder::box(half.x, half.y));
    if (isTerrain) TerrainManager::getInstance()->addTerrainBody(body);
}

void buildOutline(b2World* world, const MapObject& shape, bool isTerrain) {
    Polygon outline;
    for (const engine::Vec2 point : shape.points) outline.push_back(toMetres(point));
    if (shape.shape == MapObject::Shape::Polygon) {
        // Keeps the outline but turns its winding round. Open lines keep the order that they have
        // in the map.
        std::ranges::reverse(outline);
    } else if (outline.size() == 2) {
        // Two points enclose no area, so they become an edge and leave before the area test below.
        buildGround(world, shape.bounds.origin, FixtureBuilder::edge(outline[0], outline[1]));
        // The edge still collides; it is only not handed to TerrainManager.
        if (isTerrain) reportShape(shape, "is a line, which terrain cannot show");
        return;
    }
    // Tested before the body is built, so that a refused shape leaves nothing in the world. Lines
    // of three or more points come here too and are treated as outlines.
    if (convexPieces(outline).empty()) return reportShape(shape, "has no area");
    b2Body* body = buildGround(world, shape.bounds.origin, FixtureBuilder::outline(outline));
    if (isTerrain) TerrainManager::getInstance()->addTerrainBody(body, outline);
}

// Expects an object with an agent, which is what takes the waypoint.
void addWaypoint(GameObject& object, GameObject& named) {
    if (auto* waypoint = dynamic_cast<WaypointGameObject*>(&named)) {
        object.agent->addWaypoint(waypoint->getWaypoint());
    } else {
        engine::logError("\"", named.name, "\" is no waypoint, but \"", object.name, "\" lists it as one");
    }
}

// Works in both directions, so the map needs to name the link on one of the two objects only.
void link(GameObject& object, GameObject& other) {
    object.addLinkedObject(&other);
    other.addLinkedObject(&object);
}

void attach(GameObject& object, GameObject& parent) {
    // If B already hangs on A, attaching A to B would close a ring, so the later of the two
    // attachments is refused.
    if (parent.isPartOf(&object)) {
        engine::logError("Attaching \"", object.name, "\" to \"", parent.name, "\" would make a circle");
        return;
    }
    // Offset and angle are taken from where the map has put the two, so they must be read before
    // attaching.
    const b2Vec2 offset = object.getWorldPos() - parent.getWorldPos();
    object.attachTo(&parent, &offset, object.getWorldAngle() - parent.getWorldAngle());
}

// The main render texture and main sprite must exist by now, as both are used here without a test.
void addWaterReflection(const engine::Rect& area) {
    GraphicsManager* graphics = GraphicsManager::getInstance();
    auto* water = WaterReflectionEffect::createWithTexture(graphics->getMainRenderTexture()->getTexture(), area.size);
    water->setPosition(area.center());
    graphics->getMainSprite()->addChild(water);
}

/// The editor shows every visible tile layer, and a level only those that it knows.
void reportUnknownLayers(const engine::TileMap& map, const std::string& file) {
    std::string names;
    for (const engine::Node* layer : map.getChildren()) {
        if (!layer->isVisible() || std::ranges::find(k_tileLayers, layer->getName()) != std::end(k_tileLayers))
            continue;
        names += engine::concat(names.empty() ? "" : ", ", "\"", layer->getName(), "\"");
    }
    if (!names.empty()) engine::logError("The map ", file, " has tile layers that a level does not draw: ", names);
}

/// Moves the player to where he comes in. False when he stays where the map or the save put him.
bool placePlayer(const std::string& spawnName, bool keepPosition, const b2Vec2& position) {
    const GameObjectManager* objects = GameObjectManager::getInstance();
    const GameObject* spawn = objects->getGameObject(spawnName);
    // An existing spawn object wins over everything else. A name that is not found leaves the
    // player alone, and so does keepPosition without a name; only no name and no keepPosition lead
    // to `position`.
    if (!spawn && (!spawnName.empty() || keepPosition)) return false;
    if (!objects->player) {
        engine::logError("The map has no player to place");
        return false;
    }
    objects->player->respawn(spawn ? spawn->getWorldPos() : position);
    return true;
}

}

engine::TileMap* LevelLoader::openMap(const std::string& file) {
    // Comes before the name is used to open anything.
    if (!engine::files::isSafeName(file)) {
        engine::logError("\"", file, "\" is not the name of a level");
        return nullptr;
    }
    engine::TileMap* opened = engine::TileMap::create(file);
    if (!opened) return nullptr;
    // setupGrid and the grid itself use these two layers without testing them, so a map lacking
    // either must be refused here.
    if (!opened->getLayer("Tiles") || !opened->getLayer("Pathfinding")) {
        engine::logError("The map ", file, " needs the layers \"Tiles\" and \"Pathfinding\"");
        return nullptr;
    }
    reportUnknownLayers(*opened, file);
    return opened;
}

void LevelLoader::loadMap(engine::TileMap* levelMap, b2World* world, const std::string& spawnName, bool keepPosition,
                          const b2Vec2& position) {
    map = levelMap;
    // Has to be first: applyMapProperties and setupGrid use the fields that it fills.
    readMapProperties();
    applyMapProperties();
    setupCollisions(world, "Collision", false);
    setupCollisions(world, "Terrain", true);
    setupGrid();
    setupObjects();
    setupVisualEffects();

    const bool restored = LevelManager::getInstance()->loadCurrentLevel();
    // Follows the restore, since a spawn point must override the place that the save gave the
    // player, and follows setupObjects, since the spawn point is itself an object.
    const bool moved = placePlayer(spawnName, keepPosition, position);
    // Writes a save when the level was not in it yet or the player has been moved. A plain restore
    // has changed nothing worth storing. Outside the campaign `restored` is false, but saveGame
    // then does nothing.
    if (moved || !restored) LevelManager::getInstance()->saveGame();
}

void LevelLoader::readMapProperties() {
    readColor(map->getProperty("bkgColor"), bkgColor);
    readColor(map->getProperty("ambientColor"), ambientColor);
    backgroundImageFront = map->getProperty("backgroundImageFront").asString();
    backgroundImageBack = map->getProperty("backgroundImageBack").asString();
    weather = Profile::parseWeather(map->getProperty("weather").asString());
    backgroundMusic = map->getProperty("backgroundMusic").asString();
    levelName = map->getProperty("levelName").asString();
    // Only a zoom above zero is taken; otherwise the default of 1 stays.
    if (const float zoom = map->getProperty("levelZoom").asFloat(); zoom > 0.0f) levelZoom = zoom;

    // "Background" and "Foreground" are optional and may be null here, which
    // createLayerFromTMXLayer accepts. openMap has made sure of "Tiles".
    background = map->getLayer("Background");
    tiles = map->getLayer("Tiles");
    foreground = map->getLayer("Foreground");
}

void LevelLoader::applyMapProperties() const {
    Box2dShadowEngine::getInstance()->ambientColor = ambientColor;
    LevelManager::getInstance()->levelName = levelName;
    WeatherSystem::getInstance()->setDefaultEffect(weather);
    WeatherSystem::getInstance()->setEffect(weather);

    RoomManager* rooms = RoomManager::getInstance();
    rooms->setDefaultBackgroundMusic(backgroundMusic);
    rooms->setDefaultZoom(levelZoom);
    rooms->setDefaultBkg(backgroundImageBack, backgroundImageFront);

    const std::string terrainTexture = map->getProperty("terrainTexture").asString();
    // A map that names no texture keeps the one that TerrainManager has.
    if (!terrainTexture.empty()) TerrainManager::getInstance()->texture = terrainTexture;
}

void LevelLoader::setupCollisions(b2World* world, const std::string& group, bool isTerrain) const {
    for (const MapObject& shape : map->getObjects(group)) {
        // Rectangles become boxes, polygons and lines go to buildOutline, and ellipses make no
        // body.
        if (shape.shape == MapObject::Shape::Rectangle) {
            buildBox(world, shape, isTerrain);
        } else if (shape.shape != MapObject::Shape::Ellipse) {
            buildOutline(world, shape, isTerrain);
        }
    }
}

void LevelLoader::setupGrid() const {
    engine::TileLayer* pathfinding = map->getLayer("Pathfinding");
    GameObjectManager::getInstance()->getLevelGrid()->loadMap(map, tiles, pathfinding, k_tilesPerChunk);
    // The layer is data and not scenery, so it leaves the map once the grid has read its cell
    // types. The pointer should not be used after this.
    pathfinding->removeFromParent();
}

void LevelLoader::setupObjects() const {
    References references;
    // All three groups are read before any name is looked up, so a light can refer to an object or
    // room and the other way round, whatever their order in the map.
    for (const char* group : {"Objects", "Lights", "Rooms"}) parseObjects(group, references);

    const auto resolve = [](const std::vector<Reference>& list, void (*connect)(GameObject&, GameObject&)) {
        for (const auto& [object, name] : list) {
            GameObject* named = GameObjectManager::getInstance()->getGameObject(name);
            // An object that is gone, or a name that nobody bears, drops the reference without a
            // message.
            if (object && named) connect(*object, *named);
        }
    };
    resolve(references.waypoints, addWaypoint);
    resolve(references.links, link);
    resolve(references.attachments, attach);
}

void LevelLoader::parseObjects(const std::string& group, References& references) const {
    for (const MapObject& placed : map->getObjects(group)) {
        const Profile profile = profileOfMapObject(placed);
        GameObject* object = GameObjectManager::getInstance()->createObject(&profile, toMetres(placed.bounds.center()),
                                                                            /*serializable=*/true);
        const auto property = [&placed](const char* key) { return engine::lookUp(placed.properties, key); };
        for (const std::string& name : namesIn(property("linkedTo"))) references.links.push_back({object, name});
        for (const std::string& name : namesIn(property("waypoints"))) references.waypoints.push_back({object, name});
        // Unlike the two lists above, this is a single name and is taken whole, commas included.
        references.attachments.push_back({object, property("attachedTo").asString()});
    }
}

// Effects are placed in map pixels, without the conversion to metres that bodies and objects get.
// Types not named here are ignored.
void LevelLoader::setupVisualEffects() const {
    for (const MapObject& effect : map->getObjects("VisualEffects")) {
        if (effect.type == "WaterReflection") {
            addWaterReflection(effect.bounds);
        } else if (effect.type == "Fireflies") {
            // Gives two or three fireflies.
            const int count = k_fewestFireflies + engine::random::below(2);
            FireFly::create(count, effect.bounds.center(), k_fireflyMinRange, k_fireflyMaxRange);
        } else if (effect.type == "CameraFlashes") {
            createCameraFlashesEffect({effect.bounds.center().x, effect.bounds.center().y});
        }
    }
}
