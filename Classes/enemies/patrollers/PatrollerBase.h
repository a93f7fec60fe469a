#pragma once

#include "enemies/EdgeProbes.h"
#include "enemies/EnemyStates.h"
#include "enemies/Grounded.h"

#include <optional>

class ReachHorizontalVelocityGoal;

/// Base of the enemies that pace a platform, turn at walls and ledges, and hurt the player on touch.
class PatrollerBase : public Grounded<Enemy> {
public:
    PatrollerBase(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void BeginContact(b2Contact* contact) override;

    /// Walks on, turning round where the way ends.
    void updatePatrol();
    void standStill();
    /// Stops steering. The body has no friction, so it keeps whatever speed it has.
    void coast();
    /// The target is close ahead, on about the same level.
    bool isTargetInFront() const;
    /// From here to the target, when that is on about the same level.
    std::optional<b2Vec2> offsetToTargetOnLevel() const;

private:
    void walk(float velocity);

    bool canFall;
    float radius;
    std::optional<EdgeProbes> probes;
    ReachHorizontalVelocityGoal* walkGoal;
};

namespace FSMachine {

/// Patrols until wantsToAttack, which by default is whenever the target is in front.
class StatePatrol : public State<PatrollerBase> {
public:
    using State::State;

    void onFixedUpdateFunc() override;
    void onExitFunc() override { owner->coast(); }

protected:
    virtual bool wantsToAttack() { return owner->isTargetInFront(); }
};

}  // namespace FSMachine
