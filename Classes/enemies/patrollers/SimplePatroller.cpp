/*
 * Reuses the shared patrol and takes away its attack, which leaves a machine with one state
 * besides the handling of hurt and death.
 */
#include "enemies/patrollers/SimplePatroller.h"

#include "views/SpriteRenderer.h"
#include "views/enemies/EnemyDepths.h"

namespace FSMachine {

class StateSimplePatrollerPatrol : public StatePatrol {
public:
    using StatePatrol::StatePatrol;
    // The base would send MESSAGE_ATTACK while the target is in front. This machine has no
    // transition for it, and updatePatrol, with its turn at walls and ledges, would be skipped in
    // those steps.
    bool wantsToAttack() override { return false; }
};

class StateSimplePatrollerFSM : public EnemyFSM<SimplePatroller> {
public:
    explicit StateSimplePatrollerFSM(SimplePatroller* patroller) : EnemyFSM("STATE_SIMPLE_PATROLLER", patroller) {
        auto* patrol = add<StateSimplePatrollerPatrol>("PATROL");
        addHurtAndDie({patrol}, MESSAGE_RESUME_PATROL, patrol);
        start(patrol);
    }
};

}  // namespace FSMachine

namespace Components {
using SimplePatrollerFSMComponent = FSMComponent<FSMachine::StateSimplePatrollerFSM>;
}

SimplePatroller::SimplePatroller(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : PatrollerBase(profile, position, serializable, world) {
    addComponent<Components::SpriteRenderer>(this, profile, k_walkerZ)->playFirstAnimation(profile);
    addStateMachine<Components::SimplePatrollerFSMComponent>(this);
}
