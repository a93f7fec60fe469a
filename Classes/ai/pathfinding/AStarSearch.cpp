/*
 * Runs A* over either graph, and for jumps also picks a flight that is free at the moment. The
 * working values, parentEdge, f and g, are kept in the nodes, and the picked flight in the edge,
 * so searches that share nodes must not overlap and a path should be read before the next search.
 * Values left from an earlier run do no harm, since reach sets them before they are read.
 */
#include <algorithm>
#include <optional>

#include "ai/pathfinding/AStarNode.h"

namespace {
// Once this many nodes are closed, the search gives up as if there were no path.
constexpr std::size_t k_maxNodesTaken = 200;

/// The first flight of a jump whose cells are all passable.
std::optional<int> firstFreeFlight(const AStarEdgePlatformer& jump) {
    const auto isFree = [](const VisitedNodes& cells) { return std::ranges::all_of(cells, &AStarNode::isActive); };
    const auto flight = std::ranges::find_if(jump.visitedNodes, isFree);
    // With flight 0 blocked and flight 1 free the result is 1. A jump without any cell lists
    // counts as free and yields 0.
    if (flight == jump.visitedNodes.end() && !jump.visitedNodes.empty()) return std::nullopt;
    return static_cast<int>(flight - jump.visitedNodes.begin());
}
}

/// One run of A*. The heap is our own because its way with ties decides between equally good paths.
class AStarSearch {
public:
    AStarSearch(AStarNode* target, AStarNode::PATH_TYPE pathType) : goal(target), type(pathType) {}

    bool run(AStarNode* start) {
        reach(start, nullptr, 0.0f);
        while (!open.empty() && closed.size() < k_maxNodesTaken) {
            AStarNode* node = takeBest();
            // Tested when the goal is taken from the heap, not when first reached, so a cheaper
            // way to it can still turn up.
            if (node == goal) return true;
            closed.push_back(node);
            for (const auto& edge : node->edges) follow(*edge);
        }
        return false;
    }

    void pushPath(AStarPath& path) const {
        // Walks back from the goal, which leaves the first edge on top. It ends at the start,
        // whose parentEdge is null.
        for (AStarEdge* edge = goal->parentEdge; edge; edge = edge->from->parentEdge) path.push(edge);
    }

private:
    void follow(AStarEdge& edge) {
        AStarNode* next = edge.to;
        if (!next->active || std::ranges::count(closed, next) > 0) return;
        const float cost = edge.from->g + edge.cost;
        // A node already waiting is reached anew only at a lower cost.
        if (std::ranges::count(open, next) > 0 && cost >= next->g) return;

        auto* step = type == AStarNode::PATH_PLATFORMER ? dynamic_cast<AStarEdgePlatformer*>(&edge) : nullptr;
        if (step && step->type == EDGE_JUMP) {
            const std::optional<int> flight = firstFreeFlight(*step);
            if (!flight) return;
            step->chosenVelocity = *flight;
        }
        reach(next, &edge, cost);
    }

    void reach(AStarNode* node, AStarEdge* by, float cost) {
        node->parentEdge = by;
        node->g = cost;
        node->f = cost + node->costToNode(goal);

        std::size_t index = std::ranges::find(open, node) - open.begin();
        if (index == open.size()) open.push_back(node);
        // A node met again has become cheaper, so it can only move up. With equal values the
        // newcomer passes: given 4, 7, 5 in the heap, a new 4 swaps with the 7, then with the old
        // 4, and ends on top.
        for (; index > 0 && node->f <= open[(index - 1) / 2]->f; index = (index - 1) / 2) {
            std::swap(open[index], open[(index - 1) / 2]);
        }
    }

    AStarNode* takeBest() {
        AStarNode* best = open.front();
        // The last node fills the gap at the top and sinks. Of two equal children the left one is
        // preferred.
        open.front() = open.back();
        open.pop_back();
        for (std::size_t index = 0, smallest = 0;; index = smallest) {
            for (std::size_t child : {2 * index + 1, 2 * index + 2}) {
                if (child < open.size() && open[child]->f < open[smallest]->f) smallest = child;
            }
            if (smallest == index) return best;
            std::swap(open[index], open[smallest]);
        }
    }

    AStarNode* goal;
    AStarNode::PATH_TYPE type;
    std::vector<AStarNode*> open;  // a heap with the least f on top
    std::vector<AStarNode*> closed;
};

bool AStarNode::findPath(AStarNode* start, AStarNode* goal, AStarPath& path, PATH_TYPE type) {
    AStarSearch search(goal, type);
    if (!start || !goal || start == goal || !search.run(start)) return false;
    search.pushPath(path);
    return true;
}
