#pragma once

#include <string>
#include <vector>

#include "engine/base/Weak.h"
#include "graphics/Rgb.h"

class b2World;
class GameObject;
struct b2Vec2;
namespace engine {
class TileLayer;
class TileMap;
}

/// Turns a map into a running level: bodies, grid, objects and the saved state. The game scene then dresses itself
/// from the fields.
class LevelLoader {
public:
    /// The map of a level. Null, and logged, when it cannot be read or lacks a layer that every level needs.
    static engine::TileMap* openMap(const std::string& file);

    /// The player starts at the object called `spawnName`; without a name, at `position` unless he keeps his own.
    void loadMap(engine::TileMap* levelMap, b2World* world, const std::string& spawnName, bool keepPosition,
                 const b2Vec2& position);

    int weather = 0;
    std::string backgroundImageFront;
    std::string backgroundImageBack;
    engine::TileMap* map = nullptr;
    engine::TileLayer* background = nullptr;
    engine::TileLayer* tiles = nullptr;
    engine::TileLayer* foreground = nullptr;
    Rgb ambientColor{0.1f, 0.1f, 0.1f};
    Rgb bkgColor;
    std::string levelName;
    std::string backgroundMusic;
    float levelZoom = 1.0f;

private:
    /// An object's mention of another, which may not exist yet.
    struct Reference {
        engine::Weak<GameObject> object;
        std::string name;
    };

    struct References {
        std::vector<Reference> links;
        std::vector<Reference> attachments;
        std::vector<Reference> waypoints;
    };

    void readMapProperties();
    void applyMapProperties() const;
    void setupCollisions(b2World* world, const std::string& group, bool isTerrain) const;
    void setupGrid() const;
    void setupObjects() const;
    void parseObjects(const std::string& group, References& references) const;
    void setupVisualEffects() const;
};
