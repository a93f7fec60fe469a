#pragma once

#include <box2d/b2_math.h>

#include <memory>
#include <stack>
#include <vector>

class AStarEdge;
class AStarEdgePlatformer;
class AStarNode;

enum EDGE_TYPE { EDGE_WALK, EDGE_JUMP, EDGE_FALL };

/// The edges from a start to a goal, the first on top.
using AStarPath = std::stack<AStarEdge*>;

/// The grid nodes whose cells a flight passes, in the order of their ids.
using VisitedNodes = std::vector<AStarNode*>;

/// A step from one node to another.
class AStarEdge {
public:
    AStarEdge(AStarNode* fromNode, AStarNode* toNode);
    virtual ~AStarEdge() = default;

    AStarNode* const from;
    AStarNode* const to;
    float cost;
};

/// A walk, a fall, or a jump with the flights that make it.
class AStarEdgePlatformer : public AStarEdge {
public:
    AStarEdgePlatformer(AStarNode* fromNode, AStarNode* toNode, EDGE_TYPE edgeType, std::vector<b2Vec2> velocities = {},
                        std::vector<VisitedNodes> visited = {});

    /// The launch of the flight that the latest search found free.
    const b2Vec2& getChosenVelocity() const { return jumpVelocities[chosenVelocity]; }

    const EDGE_TYPE type;
    const std::vector<b2Vec2> jumpVelocities;
    const std::vector<VisitedNodes> visitedNodes;  ///< one for each velocity
    int chosenVelocity = 0;
};

/// A cell of the level as a node of a path graph. Row 0 is the top.
class AStarNode {
public:
    enum PATH_TYPE { PATH_GRID, PATH_PLATFORMER };

    AStarNode(const b2Vec2& cellCentre, int cellColumn, int cellRow);
    virtual ~AStarNode() = default;

    /// A* with bounded effort. False, with the path untouched, when there is none, it is too far, or start is goal.
    static bool findPath(AStarNode* start, AStarNode* goal, AStarPath& path, PATH_TYPE type);

    virtual bool isActive() const { return active; }
    void setActive(bool passable) { active = passable; }
    float costToNode(const AStarNode* other) const;
    void setNeigbor(AStarNode* node);
    /// Whether one of the edges leads here.
    bool isNodeInList(const std::vector<std::unique_ptr<AStarEdge>>& list) const;

    const b2Vec2 position;
    const int column;
    const int row;
    const int id;
    std::vector<std::unique_ptr<AStarEdge>> edges;

private:
    friend class AStarSearch;

    AStarEdge* parentEdge = nullptr;
    float f = 0.0f;  // g plus the estimate of what remains
    float g = 0.0f;  // the cost from the start
    bool active = true;
};

/// A cell that can be stood in. All its edges are AStarEdgePlatformer.
class AStarNodePlatformer : public AStarNode {
public:
    AStarNodePlatformer(const b2Vec2& cellCentre, const AStarNode* cell);

    bool isActive() const override { return gridNode->isActive(); }
    /// Nothing when there is an edge to that node already.
    void setNeigbor(AStarNode* node, EDGE_TYPE type, std::vector<b2Vec2> velocities = {},
                    std::vector<VisitedNodes> visited = {});

private:
    const AStarNode* gridNode;
};
