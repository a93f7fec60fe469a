/*
 * Holds what the path followers have in common: the target, the waypoint queue, the replanning
 * timer and the test for being stuck. Messages set the target, and a derived class supplies
 * updatePath, which runs on a new target object and then whenever the timer is due. Progress is
 * measured towards the front waypoint, so it has to be reset whenever that one is removed.
 */
#include "ai/pathfinding/AIPathfindingComponent.h"

#include "ai/pathfinding/AStarPathFinder.h"
#include "core/GameObjectManager.h"
#include "graphics/GLESRenderer.h"
#include "level/LevelGrid.h"

namespace {
constexpr float k_replanSeconds = 0.5f;
constexpr int k_maxStuckCount = 20;
const b2Color4f k_waypointColor{0.25f, 0.5f, 1.0f, 0.5f};
}

namespace Components {

AIPathfindingComponent::AIPathfindingComponent(GameObject* owner, Agent* agent)
    : Component(owner), agent(agent), targetPos(owner->getWorldPos()) {}

void AIPathfindingComponent::receiveMessage(int id, const MessageArgs& args) {
    Component::receiveMessage(id, args);
    if (!enabled) return;
    if (id == MESSAGE_FOLLOW_OBJECT) setTargetObject(args.object());
    if (id == MESSAGE_GO_TO_POSITION) setTargetPos(args.point());
}

void AIPathfindingComponent::setTargetObject(GameObject* object) {
    // Repeated messages about the same object don't plan again; the timer takes care of its
    // movement.
    if (object == targetObject) return;
    targetObject = object;
    if (object) updatePath();
}

b2Vec2 AIPathfindingComponent::getTargetPos() const {
    // While the object can't be detected, the last position set by setTargetPos serves as the
    // target.
    return targetObject && targetObject->isDetectable() ? targetObject->getWorldPos() : targetPos;
}

AStarNode* AIPathfindingComponent::getTargetNode() const {
    const AStarPathFinder* pathFinder = getPathFinder();
    return pathFinder ? pathFinder->nodeClosestToPoint(getTargetPos()) : nullptr;
}

void AIPathfindingComponent::replanWhenDue(float dt, bool mayPlan) {
    replanTimer += dt;
    // The timer runs on while planning isn't allowed, so an overdue plan is made in the first call
    // that allows it.
    if (replanTimer <= k_replanSeconds || !mayPlan) return;
    updatePath();
    replanTimer = 0.0f;
}

AStarPathFinder* AIPathfindingComponent::getPathFinder() {
    return GameObjectManager::getInstance()->getLevelGrid()->getPathFinder();
}

void AIPathfindingComponent::clearWaypoints() {
    waypoints.clear();
    resetProgress();
}

void AIPathfindingComponent::dropFirstWaypoint() {
    waypoints.pop_front();
    resetProgress();
}

void AIPathfindingComponent::resetProgress() {
    previousOffset = 0.0f;
    // The largest float makes the first measured distance count as progress.
    bestDistance = FLT_MAX;
    stuckCount = 0;
}

bool AIPathfindingComponent::isStuckAt(float distance) {
    // True from the 21st call that brings no new best distance. Coming closer doesn't clear the
    // count, so the 20 are an allowance for the whole way to one waypoint.
    if (distance >= bestDistance) return ++stuckCount > k_maxStuckCount;
    bestDistance = distance;
    return false;
}

void AIPathfindingComponent::debugDraw(GLESRenderer* renderer) {
    const b2Vec2 diagonal(LevelGrid::s_tileEdge.width, LevelGrid::s_tileEdge.height);
    const b2Vec2 otherDiagonal(diagonal.x, -diagonal.y);
    const b2Color4f colors[] = {k_waypointColor, k_waypointColor, k_waypointColor, k_waypointColor};
    for (const PathWaypoint& waypoint : waypoints) {
        const b2Vec2 centre = waypoint.position;
        // The corners go round the outline in order, as a polygon needs. They lie one s_tileEdge
        // from the centre on each axis, so the square is twice that wide.
        const b2Vec2 corners[] = {centre - diagonal, centre + otherDiagonal, centre + diagonal, centre - otherDiagonal};
        renderer->DrawSolidPolygonEfficient(corners, std::size(corners), colors);
    }
}

}
