#pragma once

#include <memory>
#include <vector>

#include "ai/steering/AgentDelegate.h"
#include "ai/steering/Behavior.h"
#include "ai/steering/Waypoint.h"

/// Moves its owner by velocities: blends its goals each fixed step and keeps the owner's route of waypoints.
class Agent {
public:
    using WaypointList = std::vector<engine::Weak<Waypoint>>;

    Agent(AgentDelegate* delegate, float maxSpeed, float maxAngularSpeed);

    /// Makes a goal that lives as long as the agent: `seekGoal = agent->addGoal<SeekGoal>(0.5f, k_lookAhead);`
    template <typename GoalType, typename... Args>
    GoalType* addGoal(float weight, Args&&... args) {
        auto goal = std::make_unique<GoalType>(this, std::forward<Args>(args)...);
        GoalType* added = goal.get();
        behavior.addGoal(std::move(goal), weight);
        return added;
    }
    std::unique_ptr<Goal> removeGoal(const Goal* goal) { return behavior.removeGoal(goal); }

    void update(float dt);

    void addWaypoint(Waypoint* waypoint) { waypoints.emplace_back(waypoint); }
    /// The route, without the waypoints that have been destroyed since they were added.
    WaypointList& getWaypointList();
    void setLoopType(loopType type) { loop = type; }
    /// Passes the waypoints that are reached and waited out. Returns the one to head for, or null when the route is
    /// empty or its current waypoint is disabled.
    Waypoint* updateWaypoints(float dt);
    /// Steps the delegate's waypoint index along the route.
    void getNextWaypoint();

    AgentDelegate* getDelegate() const { return delegate; }
    float getMaxSpeed() const { return maxSpeed; }
    void setMaxSpeed(float speed) { maxSpeed = speed; }
    /// The maximum speed times the delegate's present speed modifier.
    float getSpeedCap() const { return maxSpeed * delegate->getSpeedModifier(); }
    float getMaxAngularSpeed() const { return maxAngularSpeed; }
    void setMaxAngularSpeed(float speed) { maxAngularSpeed = speed; }
    float clampAngularSpeed(float speed) const;
    /// The angle from the delegate's heading to a point; not wrapped.
    float turnToward(const b2Vec2& point) const;

private:
    bool hasReached(const Waypoint& waypoint) const;

    AgentDelegate* delegate;
    Behavior behavior;
    float maxSpeed;         // m/s
    float maxAngularSpeed;  // rad/s
    WaypointList waypoints;
    loopType loop = LoopTypeNone;
};

/// The vector with the given length; one too short to have a direction is scaled as it is.
b2Vec2 withLength(b2Vec2 vector, float length);
/// The vector, shortened if it is longer than the limit.
b2Vec2 limitLength(const b2Vec2& vector, float limit);
