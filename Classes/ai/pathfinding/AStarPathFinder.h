#pragma once

#include <string>
#include <unordered_map>

#include "ai/pathfinding/AStarNode.h"

class GLESRenderer;
class LevelGrid;
class b2World;
struct LevelNode;

/// A level's two path graphs: every cell for those who fly, and the walkable cells, joined by walks, falls and jumps,
/// for those who walk.
class AStarPathFinder {
public:
    /// The cells run row by row from the top, and outlive the path finder.
    AStarPathFinder(int mapWidth, int mapHeight, const LevelNode* levelCells, b2World* physicsWorld);

    AStarNode* getGridNode(int column, int row) const { return grid[row * width + column].get(); }
    AStarNode* getNode(int id) const;
    AStarNodePlatformer* getPlatformerNode(int id) const;
    const std::vector<std::unique_ptr<AStarNodePlatformer>>& getPlatformerNodes() const { return platformerNodes; }
    /// The nearest platformer node that is not clearly above the point, if any.
    AStarNodePlatformer* nodeClosestToPoint(const b2Vec2& point) const;

    void computePlatformerNodes(const LevelGrid* levelGrid);
    /// The cache of the platformer graph; the name has no extension.
    bool savePlatformerNodes(const std::string& name) const;
    bool loadPlatformerNodes(const std::string& name);

    void debugDrawPlatformerNodes(GLESRenderer* renderer) const;

private:
    friend class PathCacheReader;

    bool contains(int column, int row) const { return column >= 0 && column < width && row >= 0 && row < height; }
    bool isWalkable(int column, int row) const;
    void addNeighbor(AStarNode* node, int column, int row);
    AStarNodePlatformer* addPlatformerNode(const b2Vec2& position, int column, int row);
    void clearPlatformerNodes();
    void addWalkNodes();
    void findFallNodes(AStarNodePlatformer* node, float maxRows);
    /// The ways of jumping from one node to another.
    struct Flights {
        std::vector<b2Vec2> velocities;
        std::vector<VisitedNodes> visited;
    };
    static bool mayJumpBetween(const AStarNode& node, const AStarNode& other);
    /// For each pair of nodes in reach, in the order in which they are joined, there and back.
    std::vector<Flights> findJumpFlights(const LevelGrid& levelGrid) const;
    void addJumpEdge(AStarNodePlatformer* from, AStarNodePlatformer* to, Flights flights);

    b2World* world;
    const LevelNode* cells;
    int width;
    int height;
    std::vector<std::unique_ptr<AStarNode>> grid;  // in the order of the cells
    std::unordered_map<int, AStarNode*> nodeMap;
    std::vector<std::unique_ptr<AStarNodePlatformer>> platformerNodes;
    std::unordered_map<int, AStarNodePlatformer*> platformerMap;
};
