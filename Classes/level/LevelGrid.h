#pragma once

#include <box2d/b2_collision.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

class AStarPathFinder;
class GLESRenderer;
class b2World;
namespace engine {
class Layer;
class Node;
class TileLayer;
class TileMap;
}

/// One cell of the level.
struct LevelNode {
    float x = 0.0f;  // its centre, in metres
    float y = 0.0f;
    int column = 0;
    int row = 0;  // 0 is the top
    bool blocked = false;
    bool noTile = false;  // nothing of the "Tiles" layer is here
    bool walkable = false;
    bool active = false;  // usable for path finding now

    void debugDraw(GLESRenderer* renderer, const engine::Color4F& color, bool showAll, bool solid) const;
};

/// A square block of cells. Only the blocks near the player, and the objects in them, are active.
class LevelChunk {
public:
    explicit LevelChunk(const b2Vec2& chunkCentre) : centre(chunkCentre) {}

    bool isActive() const { return active; }
    /// Switching on, even again, also frees the cells that objects had covered.
    void setActive(bool on);

    b2Vec2 centre;
    std::vector<LevelNode*> nodes;
    std::vector<engine::Ref<engine::Node>> visualNodes;  // shown and hidden with the chunk

private:
    bool active = true;
};

/// The cells and chunks of the running level, and the path finder that it keeps up to date with them.
class LevelGrid {
public:
    explicit LevelGrid(b2World* world);
    ~LevelGrid();

    void loadMap(const engine::TileMap* map, const engine::TileLayer* tiles, const engine::TileLayer* pathfinding,
                 int tilesPerChunk);
    void update();
    void updateChunks();

    /// Writes the cell even when it lies outside the map, and then returns false.
    bool getNodeIndexFromPosition(const b2Vec2& position, int* column, int* row) const;
    /// Appends the indices of the cells under a box.
    void getNodeIndicesFromBox(const b2AABB& box, std::vector<int>& indices) const;
    /// These three give null outside the map.
    const LevelNode* getNode(int column, int row) const;
    const LevelNode* getNodeFromPosition(const b2Vec2& position) const;
    LevelChunk* getChunkFromPosition(const b2Vec2& position);
    LevelChunk& getChunkOfCell(int column, int row);

    /// Null until a map is loaded.
    AStarPathFinder* getPathFinder() const { return pathFinder.get(); }
    void debugDraw(GLESRenderer* renderer, bool showAll) const;

    /// The level's own name without its folders and extension, so that its path graph is found wherever the level
    /// was named from, and no name leads out of the data folder.
    static std::string pathCacheName(const std::string& level);

    static inline int s_mapWidth = 0;  // tiles
    static inline int s_mapHeight = 0;
    static inline engine::Size s_tileSize{1.0f, 1.0f};  // metres
    static inline engine::Size s_tileEdge{0.5f, 0.5f};  // half a tile

    std::vector<LevelNode> nodes;    // row by row from the top
    std::vector<LevelChunk> chunks;  // likewise

private:
    void createChunks();
    void createNodes(const engine::TileMap& map, const engine::TileLayer& tiles, const engine::TileLayer& pathfinding);
    void loadPathGraph();
    void copyToPathFinder(const LevelChunk& chunk);

    b2World* world;
    std::unique_ptr<AStarPathFinder> pathFinder;
    std::vector<const LevelChunk*> changedChunks;
    engine::Size chunkSize;  // metres
    int chunkTiles = 1;
    int chunkColumns = 0;
    int chunkRows = 0;
};

/// Turns a tile layer into sprites that are shown and hidden with their chunks.
struct LevelCullNode {
    static engine::Layer* createLayerFromTMXLayer(const engine::TileLayer* layer, const engine::TileMap* map);
};
