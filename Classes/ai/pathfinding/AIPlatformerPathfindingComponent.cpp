/*
 * Plans a walker's way over the platformer graph and follows it. Planning is driven by update and
 * steering by fixedUpdate, both while the walker is on the floor, so a jump runs its course
 * undisturbed. A plan becomes a queue of waypoints worked off from the front: walking gives the
 * agent's goal a speed along x, and jumping sets the body's velocity directly.
 */
#include "ai/pathfinding/AIPlatformerPathfindingComponent.h"

#include "ai/pathfinding/AStarPathFinder.h"
#include "ai/steering/Goals.h"
#include "core/GameObjectManager.h"
#include "level/LevelGrid.h"

namespace {
// Metres along x.
constexpr float k_exactReach = 0.1f;  // the end of the path, and where to jump from
constexpr float k_looseReach = 0.5f;  // any other waypoint
constexpr float k_maxJumpOvershoot = 0.3f;
}

namespace Components {

AIPlatformerPathfindingComponent::AIPlatformerPathfindingComponent(GameObject* owner, Agent* agent)
    : AIPathfindingComponent(owner, agent), goal(agent->addGoal<ReachHorizontalVelocityGoal>(1.0f, 0.0f)) {
    goal->setEnabled(false);
}

void AIPlatformerPathfindingComponent::update(float dt) {
    if (isActive() && getTargetObject()) replanWhenDue(dt, owner->hitFloor());
}

void AIPlatformerPathfindingComponent::fixedUpdate(float dt) {
    if (!isActive()) return;
    // Each step starts unsteered, and walk or arrive turns the goal on again, so in the air it
    // stays off.
    goal->setEnabled(false);
    if (getTargetObject() && owner->hitFloor()) processWaypoints(dt);
}

void AIPlatformerPathfindingComponent::updatePath() {
    AStarPathFinder* pathFinder = getPathFinder();
    if (!pathFinder) return;
    AStarNode* end = getTargetNode();
    AStarNode* start = pathFinder->nodeClosestToPoint(owner->getWorldPos());
    if (!start || !end) return;

    // findPath refuses equal ends, so the last stretch within one cell is handled here.
    if (start == end) {
        clearWaypoints();
        addWaypoint({end->position});
        if (std::abs(owner->getWorldPos().x - end->position.x) <= k_exactReach) owner->onTargetReached();
        return;
    }

    std::stack<AStarEdge*> path;
    if (!AStarNode::findPath(start, end, path, AStarNode::PATH_PLATFORMER)) return;
    clearWaypoints();
    // Walks in a row need few points. Walk A-B, walk B-C, jump C-D, walk D-E, walk E-F gives B, C
    // with its launch velocity, and F.
    for (; !path.empty(); path.pop()) {
        const auto& edge = static_cast<const AStarEdgePlatformer&>(*path.top());
        if (edge.type == EDGE_JUMP) {
            addWaypoint({edge.from->position, edge.getChosenVelocity()});
        } else if (waypoints.empty() || path.size() == 1) {
            addWaypoint({edge.to->position});
        }
    }
}

void AIPlatformerPathfindingComponent::processWaypoints(float dt) {
    while (!waypoints.empty()) {
        const float offset = waypoints.front().position.x - owner->getWorldPos().x;
        if (isStuckAt(std::abs(offset))) {
            clearWaypoints();
            return owner->onBlocked();
        }
        if (waypoints.front().launchVelocity) return approachJump(offset, dt);

        const bool last = waypoints.size() == 1;
        // Passing a waypoint counts as reaching it, since one fast step can carry the walker right
        // across the reach.
        if (std::abs(offset) > (last ? k_exactReach : k_looseReach) && !hasPassed(offset)) {
            if (walk(offset, dt, last)) owner->onTargetReached();
            return;
        }
        dropFirstWaypoint();
        if (last) arrive();
    }
}

void AIPlatformerPathfindingComponent::approachJump(float offset, float dt) {
    // A copy, because the waypoint is dropped before its velocity is used.
    const PathWaypoint takeOff = waypoints.front();
    // The flight was worked out from this spot, so a small overshoot is undone by moving the body
    // back. After a larger one the walker turns round and walks.
    if (hasPassed(offset) && std::abs(offset) <= k_maxJumpOvershoot) {
        owner->setMainBodyWorldTransform(takeOff.position, owner->getWorldAngle(), false);
    } else if (std::abs(offset) > k_exactReach) {
        walk(offset, dt, true);
        return;
    }
    dropFirstWaypoint();
    owner->setLinearVelocity(*takeOff.launchVelocity);
    owner->onJump();
}

bool AIPlatformerPathfindingComponent::walk(float offset, float dt, bool stopThere) {
    // With a cap of 6 and a step of 1/60 s, a full step covers 0.1. If 0.05 is left, the speed is
    // cut to 3 to end on the spot.
    const bool arriving = stopThere && agent->getSpeedCap() * dt > std::abs(offset);
    goal->setEnabled(true);
    goal->setTargetVelocity(arriving ? offset / dt : std::copysign(agent->getSpeedCap(), offset));
    owner->onMove();
    previousOffset = offset;
    return arriving;
}

void AIPlatformerPathfindingComponent::arrive() {
    owner->onTargetReached();
    goal->setEnabled(true);
    goal->setTargetVelocity(0.0f);
    owner->onStop();
}

}
