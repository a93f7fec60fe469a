/*
 * Runs a cycle of patrol, attack and cover around one flag, shieldUp, which the states raise and
 * lower and blocks reads when a hit arrives. Once the target has been near for long enough, the
 * soldier fires, takes cover and fires again for as long as the target stays in front; otherwise
 * he returns to his patrol.
 */
#include "enemies/patrollers/ShieldSoldier.h"

#include "core/GameObjectManager.h"
#include "player/vehicles/Vehicle.h"
#include "views/enemies/WalkerRenderers.h"

namespace {
constexpr float k_noticeDistanceSquared = 40.0f;
constexpr float k_noticeSeconds = 1.0f;
constexpr float k_attackSeconds = 1.0f;
constexpr float k_coverSeconds = 3.0f;
}  // namespace

namespace FSMachine {

class StateShieldSoldierPatrol : public StatePatrol {
public:
    // The base state's owner is a PatrollerBase, so a second pointer of the full type is kept to
    // reach shieldUp.
    StateShieldSoldierPatrol(std::string name, ShieldSoldier* soldier)
        : StatePatrol(std::move(name), soldier), soldier(soldier) {}

    void onEnterFunc(const MessageArgs&) override {
        attackTimer = 0.0f;
        soldier->shieldUp = true;
    }

    void onExitFunc() override {
        StatePatrol::onExitFunc();
        soldier->shieldUp = false;
    }

private:
    bool wantsToAttack() override {
        const auto offset = soldier->offsetToTargetOnLevel();
        // Time near adds up over the whole patrol, with no reset when the target goes away: 0.6 s
        // now and 0.4 s later make an attack. Near means within about 6.3 m, behind him as well as
        // in front.
        if (offset && offset->LengthSquared() < k_noticeDistanceSquared) attackTimer += lastUpdateStep;
        return attackTimer >= k_noticeSeconds;
    }

    ShieldSoldier* soldier;
    float attackTimer = 0.0f;  // seconds for which the target has been near
};

class StateShieldSoldierAttack : public TimedState<ShieldSoldier> {
public:
    using TimedState::TimedState;

    void onEnterFunc(const MessageArgs&) override {
        owner->standStill();
        owner->faceTarget();
        owner->shoot();
    }
};

class StateShieldSoldierCover : public TimedState<ShieldSoldier> {
public:
    using TimedState::TimedState;

    void onEnterFunc(const MessageArgs&) override {
        if (!getEnemyTarget()) return sendMessage(MESSAGE_RESUME_PATROL);
        owner->standStill();
        owner->faceTarget();
        owner->shieldUp = true;
    }

    void onFixedUpdateFunc() override {
        TimedState::onFixedUpdateFunc();
        // The timer in the base may have just left this state with MESSAGE_ATTACK; isCurrent keeps
        // a second message from following it.
        if (isCurrent() && !owner->isTargetInFront()) sendMessage(MESSAGE_RESUME_PATROL);
    }

    void onExitFunc() override { owner->shieldUp = false; }
};

class StateShieldSoldierFSM : public EnemyFSM<ShieldSoldier> {
public:
    explicit StateShieldSoldierFSM(ShieldSoldier* soldier) : EnemyFSM("STATE_SHIELD_SOLDIER", soldier) {
        auto* patrol = add<StateShieldSoldierPatrol>("PATROL");
        auto* attack = add<StateShieldSoldierAttack>("ATTACK", k_attackSeconds, MESSAGE_TAKE_COVER);
        auto* cover = add<StateShieldSoldierCover>("COVER", k_coverSeconds, MESSAGE_ATTACK);
        patrol->addMessageTransition(MESSAGE_ATTACK, attack);
        attack->addMessageTransition(MESSAGE_TAKE_COVER, cover);
        cover->addMessageTransitions({{MESSAGE_RESUME_PATROL, patrol}, {MESSAGE_ATTACK, attack}});
        addHurtAndDie({patrol, attack, cover}, MESSAGE_RESUME_PATROL, patrol);
        start(patrol);
    }
};

}  // namespace FSMachine

namespace Components {
using ShieldSoldierFSMComponent = FSMComponent<FSMachine::StateShieldSoldierFSM>;
}

ShieldSoldier::ShieldSoldier(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : PatrollerBase(profile, position, serializable, world) {
    addComponent<Components::ShieldSoldierRenderer>(this, profile);
    addStateMachine<Components::ShieldSoldierFSMComponent>(this);
    readFacing(profile);
}

bool ShieldSoldier::hurt(float amount, GameObject* attacker) {
    return !blocks(attacker) && GameObject::hurt(amount, attacker);
}

bool ShieldSoldier::blocks(const GameObject* attacker) const {
    // Vehicles, and damage that has no attacker, get past the shield from either side.
    if (!shieldUp || !attacker || dynamic_cast<const Vehicle*>(attacker)) return false;
    // flipped means facing left. With him at x = 5 and facing left, an attacker at 3 is blocked
    // and one at 7 is not; an attacker at the same x counts as on the left.
    const bool fromTheLeft = attacker->getWorldPos().x <= getWorldPos().x;
    return fromTheLeft == flipped;
}
