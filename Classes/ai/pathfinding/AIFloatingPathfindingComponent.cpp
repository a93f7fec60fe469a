/*
 * Steers a flyer by moving one seek goal about or switching it off. Each update settles the
 * target, lets the base class replan when it is time, and heads for the first waypoint. updatePath
 * fills the waypoint queue and processWaypoints uses it up; the patrol route is a separate list
 * that is rotated and never used up.
 */
#include "ai/pathfinding/AIFloatingPathfindingComponent.h"

#include <algorithm>

#include "ai/pathfinding/AStarPathFinder.h"
#include "ai/steering/Goals.h"
#include "core/GameObjectManager.h"
#include "level/LevelGrid.h"

namespace {
constexpr float k_reach = 0.25f;  // metres

/// Null outside the map.
AStarNode* gridNodeAt(AStarPathFinder& pathFinder, const b2Vec2& position) {
    const LevelNode* cell = GameObjectManager::getInstance()->getLevelGrid()->getNodeFromPosition(position);
    return cell ? pathFinder.getGridNode(cell->column, cell->row) : nullptr;
}
}

namespace Components {

AIFloatingPathfindingComponent::AIFloatingPathfindingComponent(GameObject* owner, Agent* agent)
    : AIPathfindingComponent(owner, agent), goal(agent->addGoal<SeekGoal>(1.0f, k_pursuitLookAhead)) {
    goal->setTargetPos(owner->getWorldPos());
}

void AIFloatingPathfindingComponent::update(float dt) {
    // In bullet time most frames run no step, and would count as being stuck.
    if (dt <= 0.0f) return;
    // Off by default: seek turns it on again, so each way out of this method that doesn't reach
    // seek leaves the goal disabled.
    goal->setEnabled(false);
    if (!isActive()) return;
    if (!getTargetObject()) {
        if (agent->getWaypointList().empty()) return;
        updatePatrolWaypoints();
    }
    replanWhenDue(dt, true);
    if (!waypoints.empty()) {
        processWaypoints(dt);
    } else if (getTargetObject()) {
        // Without a path to follow, it flies straight at the target.
        seek(getTargetPos());
    }
}

void AIFloatingPathfindingComponent::updatePatrolWaypoints() {
    Agent::WaypointList& route = agent->getWaypointList();
    // At most one turn less than there are points, so a route that lies wholly within reach can't
    // loop forever. At the first of A, B, C the list becomes B, C, A. The caller has made sure
    // that the route isn't empty.
    for (size_t passed = 0; passed + 1 < route.size(); ++passed) {
        if (b2Distance(route.front()->position, owner->getWorldPos()) > k_reach) break;
        std::ranges::rotate(route, route.begin() + 1);
    }
    setTargetPos(route.front()->position);
    if (waypoints.empty()) addWaypoint({route.front()->position});
}

void AIFloatingPathfindingComponent::updatePath() {
    AStarPathFinder* pathFinder = getPathFinder();
    if (!pathFinder) return;
    AStarNode* start = gridNodeAt(*pathFinder, owner->getWorldPos());
    AStarNode* end = gridNodeAt(*pathFinder, getTargetPos());
    std::stack<AStarEdge*> path;
    // When no path is found, the old waypoints are kept and followed further.
    if (!start || !end || !AStarNode::findPath(start, end, path, AStarNode::PATH_GRID)) return;
    clearWaypoints();
    // The top of the stack is the first edge. Just the far ends are added, so the flyer isn't sent
    // back to the centre of the cell it is in.
    for (; !path.empty(); path.pop()) addWaypoint({path.top()->to->position});
}

void AIFloatingPathfindingComponent::processWaypoints(float) {
    for (; !waypoints.empty(); dropFirstWaypoint()) {
        // A waypoint is given up when it is reached or when the flyer is stuck on the way.
        // Dropping it resets the progress, so the next one is judged afresh in the same frame.
        const float distance = b2Distance(waypoints.front().position, owner->getWorldPos());
        if (!isStuckAt(distance) && distance > k_reach) return seek(waypoints.front().position);
    }
}

void AIFloatingPathfindingComponent::seek(const b2Vec2& position) {
    goal->setEnabled(true);
    goal->setTargetPos(position);
}

}
