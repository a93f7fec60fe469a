#pragma once

#include "ai/pathfinding/AIPathfindingComponent.h"

class ReachHorizontalVelocityGoal;

namespace Components {

/// Leads a walker: straight along x from one jump to the next, and unsteered while it is in the air.
class AIPlatformerPathfindingComponent : public AIPathfindingComponent {
public:
    AIPlatformerPathfindingComponent(GameObject* owner, Agent* agent);

    void update(float dt) override;
    void fixedUpdate(float dt) override;

private:
    void updatePath() override;
    void processWaypoints(float dt) override;

    /// Offsets run along x, from the walker to the first waypoint.
    bool hasPassed(float offset) const { return offset * previousOffset < 0.0f; }
    void approachJump(float offset, float dt);
    /// True when this step ends on the waypoint.
    bool walk(float offset, float dt, bool stopThere);
    void arrive();

    ReachHorizontalVelocityGoal* goal;
};

}
