#pragma once

#include <memory>
#include <vector>

#include "ai/steering/Goal.h"

/// A set of weighted goals, blended into one proposal.
class Behavior {
public:
    void addGoal(std::unique_ptr<Goal> goal, float weight);
    /// Hands the goal back, or null when it is not in the set.
    std::unique_ptr<Goal> removeGoal(const Goal* goal);

    SteeringOutput update(float dt);

private:
    struct WeightedGoal {
        std::unique_ptr<Goal> goal;
        float weight;
    };
    std::vector<WeightedGoal> goals;
};
