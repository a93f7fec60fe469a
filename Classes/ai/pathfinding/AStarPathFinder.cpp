/*
 * Builds both path graphs and looks up their nodes. The constructor makes the grid, a node for
 * each cell with edges to its direct neighbours. The platformer graph is derived from it by
 * computePlatformerNodes: first the nodes and walks, then, node by node, falls and jumps.
 * Searching for flights is the costly part, so it is spread over workers beforehand, and the
 * results are taken up in the order in which the pairs were listed. Nodes are held by unique_ptr,
 * so the plain pointers in maps and edges stay valid while the vectors grow.
 */
#include "ai/pathfinding/AStarPathFinder.h"

#include "ai/pathfinding/JumpTest.h"
#include "core/Units.h"
#include "engine/platform/Workers.h"
#include "graphics/GLESRenderer.h"
#include "level/LevelGrid.h"
#include "physics/PhysicsFunctions.h"

namespace {
constexpr float k_maxFallTiles = 5.0f;
// The square of the reach, which is thus about 5.7 tiles.
constexpr float k_jumpReachSquared = 32.0f;  // tiles
constexpr float k_maxLaunchSpeedSquared = 1500.0f;
constexpr float k_maxAbovePoint = 0.5f;  // metres

constexpr int k_nodeSegments = 16;
constexpr b2Color4f k_nodeColor{1.0f, 1.0f, 1.0f, 0.7f};
constexpr b2Color4f k_nodeRimColor{1.0f, 1.0f, 1.0f, 0.5f};
// Indexed by EDGE_TYPE: green for walks, yellow for jumps, blue for falls.
constexpr b2Color4f k_edgeColors[] = {{0.2f, 1.0f, 0.2f, 1.0f}, {1.0f, 0.9f, 0.2f, 1.0f}, {0.3f, 0.6f, 1.0f, 1.0f}};

template <class Map>
auto valueOrNull(const Map& map, int id) {
    const auto entry = map.find(id);
    return entry != map.end() ? entry->second : nullptr;
}

/// Where the middle of a jumper's box is when it stands in the node's cell.
b2Vec2 launchPoint(const AStarNode* node) {
    return node->position - b2Vec2(0.0f, LevelGrid::s_tileEdge.height / 2.0f);
}

void drawFlight(GLESRenderer* renderer, const b2World* world, const AStarEdge& jump, const b2Vec2& velocity) {
    const b2Vec2 start = launchPoint(jump.from);
    // Both ends of a flight are shifted down from their nodes by the same amount, so the rise
    // between the nodes is also the rise of the flight.
    const float steps = getFlightTime(world, velocity, jump.to->position.y - jump.from->position.y) / k_fixedStep;
    for (float step = 0.0f; step < steps; ++step) {
        renderer->DrawSegmentEfficient(getTrajectoryPoint(world, start, velocity, step),
                                       getTrajectoryPoint(world, start, velocity, step + 1.0f),
                                       k_edgeColors[EDGE_JUMP]);
    }
}
}

AStarPathFinder::AStarPathFinder(int mapWidth, int mapHeight, const LevelNode* levelCells, b2World* physicsWorld)
    : world(physicsWorld), cells(levelCells), width(mapWidth), height(mapHeight) {
    // In a map 10 cells wide, index 23 is column 3 of row 2. getGridNode does the reverse, so the
    // grid has to keep the order of the cells.
    for (int index = 0; index < width * height; ++index) {
        const b2Vec2 centre(cells[index].x, cells[index].y);
        AStarNode* node = grid.emplace_back(std::make_unique<AStarNode>(centre, index % width, index / width)).get();
        nodeMap.emplace(node->id, node);
    }
    // A second pass, because an edge needs both of its nodes to exist.
    for (const auto& node : grid) {
        addNeighbor(node.get(), node->column - 1, node->row);
        addNeighbor(node.get(), node->column, node->row - 1);
        addNeighbor(node.get(), node->column, node->row + 1);
        addNeighbor(node.get(), node->column + 1, node->row);
    }
}

AStarNode* AStarPathFinder::getNode(int id) const {
    return valueOrNull(nodeMap, id);
}

AStarNodePlatformer* AStarPathFinder::getPlatformerNode(int id) const {
    return valueOrNull(platformerMap, id);
}

AStarNodePlatformer* AStarPathFinder::nodeClosestToPoint(const b2Vec2& point) const {
    AStarNodePlatformer* closest = nullptr;
    float least = b2_maxFloat;
    for (const auto& node : platformerNodes) {
        const float distance = b2DistanceSquared(node->position, point);
        // Heights grow upward: for a point at 3.0, a node at 3.4 still counts and one at 3.5 does
        // not. Among equally near nodes the first in the list wins.
        if (node->position.y - point.y >= k_maxAbovePoint || distance >= least) continue;
        closest = node.get();
        least = distance;
    }
    return closest;
}

bool AStarPathFinder::isWalkable(int column, int row) const {
    // Cells outside the map count as not walkable, so callers may probe past its borders without a
    // check of their own.
    return contains(column, row) && cells[row * width + column].walkable;
}

void AStarPathFinder::addNeighbor(AStarNode* node, int column, int row) {
    if (contains(column, row)) node->setNeigbor(getGridNode(column, row));
}

AStarNodePlatformer* AStarPathFinder::addPlatformerNode(const b2Vec2& position, int column, int row) {
    auto& node =
        platformerNodes.emplace_back(std::make_unique<AStarNodePlatformer>(position, getGridNode(column, row)));
    platformerMap.emplace(node->id, node.get());
    return node.get();
}

// The edges go with their nodes, so pointers to platformer nodes or edges obtained earlier must
// not be used afterwards.
void AStarPathFinder::clearPlatformerNodes() {
    platformerMap.clear();
    platformerNodes.clear();
}

void AStarPathFinder::computePlatformerNodes(const LevelGrid* levelGrid) {
    clearPlatformerNodes();
    // All nodes have to exist before the next steps: falls look up the node they land on, and the
    // flights are listed by pairs of nodes.
    addWalkNodes();
    std::vector<Flights> flights = findJumpFlights(*levelGrid);
    // The edges go in one node after another, as the flights were listed, so the graph is the same on any machine.
    auto next = flights.begin();
    for (auto first = platformerNodes.begin(); first != platformerNodes.end(); ++first) {
        AStarNodePlatformer* node = first->get();
        findFallNodes(node, k_maxFallTiles * LevelGrid::s_tileSize.height);
        for (auto later = first + 1; later != platformerNodes.end(); ++later) {
            AStarNodePlatformer* other = later->get();
            if (!mayJumpBetween(*node, *other)) continue;
            // Both are taken before the test below can skip the pair. Otherwise each later pair
            // would get the flights of another.
            Flights& there = *next++;
            Flights& back = *next++;
            if (other->isNodeInList(node->edges)) continue;
            addJumpEdge(node, other, std::move(there));
            addJumpEdge(other, node, std::move(back));
        }
    }
}

// Serves both the listing of flights and their use, which must agree on the pairs. The test gives
// the same answer in either direction. Nodes 5 tile heights apart along x and 2 along y are in
// reach, as 25 + 4 is less than 32; 4 and 4 are not. Nodes straight above each other are left out,
// since no slanted launch joins them.
bool AStarPathFinder::mayJumpBetween(const AStarNode& node, const AStarNode& other) {
    const float tileHeight = LevelGrid::s_tileSize.height;
    const b2Vec2 apart = other.position - node.position;
    return apart.x != 0.0f && apart.LengthSquared() < k_jumpReachSquared * tileHeight * tileHeight;
}

// Each flight depends only on the level's geometry, which nothing changes meanwhile, so they are searched at once.
std::vector<AStarPathFinder::Flights> AStarPathFinder::findJumpFlights(const LevelGrid& levelGrid) const {
    std::vector<std::pair<const AStarNode*, const AStarNode*>> jumps;
    for (auto first = platformerNodes.begin(); first != platformerNodes.end(); ++first) {
        for (auto later = first + 1; later != platformerNodes.end(); ++later) {
            if (!mayJumpBetween(**first, **later)) continue;
            jumps.emplace_back(first->get(), later->get());
            jumps.emplace_back(later->get(), first->get());
        }
    }
    const b2Vec2 jumperBox(LevelGrid::s_tileEdge.width / 2.0f, LevelGrid::s_tileEdge.height);
    const JumpTest test{world, levelGrid, *this, jumperBox, k_maxLaunchSpeedSquared};
    // Sized beforehand, so each task writes to its own element and the order of the results does
    // not depend on which task ends first.
    std::vector<Flights> flights(jumps.size());
    engine::workers::forEach(jumps.size(), [&](std::size_t i) {
        const auto [from, to] = jumps[i];
        // The returned bool is not needed, because a failed search leaves the lists empty and
        // addJumpEdge then adds nothing.
        test.canJump(launchPoint(from), launchPoint(to), flights[i].velocities, flights[i].visited);
    });
    return flights;
}

void AStarPathFinder::addWalkNodes() {
    AStarNodePlatformer* previous = nullptr;
    for (const auto& cell : grid) {
        if (!isWalkable(cell->column, cell->row)) continue;
        AStarNodePlatformer* node = addPlatformerNode(cell->position, cell->column, cell->row);
        // The grid runs row by row, so if the cell to the left is walkable, its node is the one
        // made last. In column 0 the left cell is outside the map, which keeps the end of one row
        // from being joined to the start of the next.
        if (isWalkable(cell->column - 1, cell->row)) {
            node->setNeigbor(previous, EDGE_WALK);
            previous->setNeigbor(node, EDGE_WALK);
        }
        previous = node;
    }
}

void AStarPathFinder::findFallNodes(AStarNodePlatformer* node, float maxRows) {
    for (int column : {node->column - 1, node->column + 1}) {
        // A walkable cell right beside the node is reached by a walk, so there is no ledge to fall
        // from on that side.
        if (isWalkable(column, node->row)) continue;
        for (int rows = 1; rows <= maxRows; ++rows) {
            // Rows count downward from the top, so the first hit is the highest landing place in
            // that column.
            if (!isWalkable(column, node->row + rows)) continue;
            // The landing cell has a platformer node at its very centre, so the closest node is
            // that one.
            node->setNeigbor(nodeClosestToPoint(getGridNode(column, node->row + rows)->position), EDGE_FALL);
            break;
        }
    }
}

// Takes the flights over by value, so their lists are moved into the edge and stay paired by
// index.
void AStarPathFinder::addJumpEdge(AStarNodePlatformer* from, AStarNodePlatformer* to, Flights flights) {
    if (to->isNodeInList(from->edges) || flights.velocities.empty()) return;
    from->setNeigbor(to, EDGE_JUMP, std::move(flights.velocities), std::move(flights.visited));
}

void AStarPathFinder::debugDrawPlatformerNodes(GLESRenderer* renderer) const {
    for (const auto& node : platformerNodes) {
        renderer->DrawSolidCircleEfficient(node->position, LevelGrid::s_tileEdge.height, k_nodeColor, k_nodeRimColor,
                                           k_nodeSegments);
        for (const auto& edge : node->edges) {
            const auto& step = static_cast<const AStarEdgePlatformer&>(*edge);
            if (step.type != EDGE_JUMP) {
                renderer->DrawSegmentEfficient(step.from->position, step.to->position, k_edgeColors[step.type]);
            }
            // Walks and falls have no velocities, so nothing is drawn here for them.
            for (const b2Vec2& velocity : step.jumpVelocities) drawFlight(renderer, world, step, velocity);
        }
    }
}
