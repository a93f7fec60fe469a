/*
 * Owns the goals and adds up their weighted proposals; the sum is not divided by the total weight,
 * so two full-speed goals of weight 1 can propose double speed.
 */
#include "ai/steering/Behavior.h"

#include <algorithm>

void Behavior::addGoal(std::unique_ptr<Goal> goal, float weight) {
    goals.push_back({std::move(goal), weight});
}

std::unique_ptr<Goal> Behavior::removeGoal(const Goal* goal) {
    const auto found = std::ranges::find(goals, goal, [](const WeightedGoal& entry) { return entry.goal.get(); });
    if (found == goals.end()) return nullptr;
    // Taken out first, because erasing the entry would destroy the goal.
    std::unique_ptr<Goal> removed = std::move(found->goal);
    goals.erase(found);
    return removed;
}

SteeringOutput Behavior::update(float dt) {
    SteeringOutput sum;
    for (const auto& [goal, weight] : goals) {
        // A skipped goal is not updated, so its timers stand still.
        if (weight <= 0.0f || !goal->isEnabled()) continue;
        const SteeringOutput proposal = goal->update(dt);
        sum.linear += weight * proposal.linear;
        sum.angular += weight * proposal.angular;
        sum.hasLinear |= proposal.hasLinear;
        sum.hasAngular |= proposal.hasAngular;
    }
    return sum;
}
