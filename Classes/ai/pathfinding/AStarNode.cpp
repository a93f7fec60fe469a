/*
 * Gives nodes their ids and edges their costs, and joins nodes by edges that the starting node
 * owns. Edge costs and the search's estimate both come from costToNode, so they are in the same
 * unit and can be added.
 */
#include "ai/pathfinding/AStarNode.h"

#include <algorithm>
#include <charconv>

#include "core/Hash.h"
#include "level/LevelGrid.h"

namespace {
constexpr float k_jumpCostFactor = 1.5f;
constexpr int k_idDecimals = 6;

std::string withDecimals(float value) {
    // Room enough for the longest float: a sign, 39 digits, the point and 6 decimals make 47
    // characters.
    char text[64];
    return {text, std::to_chars(text, std::end(text), value, std::chars_format::fixed, k_idDecimals).ptr};
}

// Hashes text such as "1.500000,-2.000000". A platformer node made at its cell's centre thus gets
// the same id as the grid node there.
int idOf(const b2Vec2& position) {
    return static_cast<int>(sdbmHash(withDecimals(position.x) + ',' + withDecimals(position.y)));
}
}

AStarEdge::AStarEdge(AStarNode* fromNode, AStarNode* toNode) : from(fromNode), to(toNode), cost(from->costToNode(to)) {}

AStarEdgePlatformer::AStarEdgePlatformer(AStarNode* fromNode, AStarNode* toNode, EDGE_TYPE edgeType,
                                         std::vector<b2Vec2> velocities, std::vector<VisitedNodes> visited)
    : AStarEdge(fromNode, toNode),
      type(edgeType),
      jumpVelocities(std::move(velocities)),
      visitedNodes(std::move(visited)) {
    // A jump across 3 cells costs as much as walking 4.5, so a walk of equal length wins.
    if (type == EDGE_JUMP) cost *= k_jumpCostFactor;
}

AStarNode::AStarNode(const b2Vec2& cellCentre, int cellColumn, int cellRow)
    : position(cellCentre), column(cellColumn), row(cellRow), id(idOf(cellCentre)) {}

float AStarNode::costToNode(const AStarNode* other) const {
    const int cells = std::abs(other->column - column) + std::abs(other->row - row);
    return static_cast<float>(cells) * LevelGrid::s_tileSize.height;
}

void AStarNode::setNeigbor(AStarNode* node) {
    edges.push_back(std::make_unique<AStarEdge>(this, node));
}

bool AStarNode::isNodeInList(const std::vector<std::unique_ptr<AStarEdge>>& list) const {
    return std::ranges::any_of(list, [this](const auto& edge) { return edge->to == this; });
}

AStarNodePlatformer::AStarNodePlatformer(const b2Vec2& cellCentre, const AStarNode* cell)
    : AStarNode(cellCentre, cell->column, cell->row), gridNode(cell) {}

void AStarNodePlatformer::setNeigbor(AStarNode* node, EDGE_TYPE type, std::vector<b2Vec2> velocities,
                                     std::vector<VisitedNodes> visited) {
    // The first edge to a node stays and later ones are ignored, so the order in which kinds of
    // edges are added decides which is kept.
    if (node->isNodeInList(edges)) return;
    edges.push_back(std::make_unique<AStarEdgePlatformer>(this, node, type, std::move(velocities), std::move(visited)));
}
