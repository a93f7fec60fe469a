#pragma once

#include <cfloat>
#include <deque>
#include <optional>

#include "core/Component.h"

class AStarNode;
class AStarPathFinder;
class Agent;

namespace Components {

/// Base of the components that lead an enemy to a target along a path, which they plan anew twice a second.
/// MESSAGE_FOLLOW_OBJECT starts a chase, or ends it when its argument is null.
class AIPathfindingComponent : public Component {
public:
    struct PathWaypoint {
        b2Vec2 position;
        /// Set where a walker has to jump: the velocity to leave with.
        std::optional<b2Vec2> launchVelocity = {};
    };

    AIPathfindingComponent(GameObject* owner, Agent* agent);

    void receiveMessage(int id, const MessageArgs& args) override;
    void debugDraw(GLESRenderer* renderer) override;

    void setTargetObject(GameObject* object);
    GameObject* getTargetObject() const { return targetObject; }
    void setTargetPos(const b2Vec2& position) { targetPos = position; }
    /// Where the target object is, as long as it can be detected; otherwise the position that was set.
    b2Vec2 getTargetPos() const;
    /// The place to stand that is closest to the target, or null.
    AStarNode* getTargetNode() const;

    const std::deque<PathWaypoint>& getWaypoints() const { return waypoints; }
    void addWaypoint(const PathWaypoint& waypoint) { waypoints.push_back(waypoint); }
    void clearWaypoints();

protected:
    /// Replaces the path, or keeps it when no new one is found.
    virtual void updatePath() = 0;
    /// Steers toward the first waypoint.
    virtual void processWaypoints(float dt) = 0;

    /// Counts the time, and plans when a plan is due and the moment is right.
    void replanWhenDue(float dt, bool mayPlan);
    /// Null until a map is loaded.
    static AStarPathFinder* getPathFinder();
    void dropFirstWaypoint();
    /// Notes the distance to the first waypoint. True when it has failed to shrink too often.
    bool isStuckAt(float distance);

    Agent* agent;
    std::deque<PathWaypoint> waypoints;
    float previousOffset = 0.0f;  ///< along x to the first waypoint, a step ago; zero when that is new

private:
    void resetProgress();

    engine::Weak<GameObject> targetObject;
    b2Vec2 targetPos;
    float replanTimer = 0.0f;
    float bestDistance = FLT_MAX;
    int stuckCount = 0;
};

}
