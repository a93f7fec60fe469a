#pragma once

#include "ai/pathfinding/AIPathfindingComponent.h"

class SeekGoal;

namespace Components {

/// Leads a flyer through the free cells of the level: after its target, or else round the agent's waypoints.
class AIFloatingPathfindingComponent : public AIPathfindingComponent {
public:
    AIFloatingPathfindingComponent(GameObject* owner, Agent* agent);

    void update(float dt) override;

private:
    void updatePath() override;
    void processWaypoints(float dt) override;

    /// Moves the patrol points that it has reached to the back of the list, and aims at the first.
    void updatePatrolWaypoints();
    void seek(const b2Vec2& position);

    SeekGoal* goal;
};

}
