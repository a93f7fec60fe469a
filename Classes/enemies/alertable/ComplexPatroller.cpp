/*
 * Drives a walking gunman with a state machine. On each fixed step a live state checks for death,
 * injury and falling, then acts: it may cast the sight ray, and sends messages that the transition
 * table turns into state changes. Patrol and the standing search lead to alert or alarm, alarm to
 * attack and back, and of the transitions listed here only those of the search lead back to
 * patrol. The walk goal moves or brakes him, while alarm gives him an object to follow instead.
 */
#include "enemies/alertable/ComplexPatroller.h"

#include "ai/pathfinding/AIPlatformerPathfindingComponent.h"
#include "ai/steering/Goals.h"
#include "core/GameObjectManager.h"
#include "core/Profile.h"
#include "enemies/EnemyStates.h"
#include "enemies/alertable/Sight.h"
#include "engine/base/Random.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "views/enemies/WalkerRenderers.h"

namespace {
constexpr float k_patrolPace = 0.25f;  // of the full speed
constexpr float k_alarmPace = 1.0f;
constexpr float k_firstStepSpeed = 1.0f / 3.0f;  // m/s
constexpr float k_fallingSpeed = 2.0f;           // m/s
constexpr float k_wallProbeSize = 0.5f;

// Seconds.
constexpr float k_minPatrolTime = 12.0f;
constexpr float k_maxPatrolTime = 36.0f;
constexpr float k_glimpsesToAlarm = 0.5f;
constexpr float k_alertTime = 4.0f;
constexpr float k_alarmTime = 5.0f;
constexpr float k_attackTime = 0.44f;
constexpr int k_lookTime = 2;  // to one side, while searching
constexpr int k_minLooks = 3;
}  // namespace

namespace FSMachine {

/// Base of the states in which he has his wits about him: they act while he is well and not falling.
class StateComplexPatrollerLive : public State<ComplexPatroller> {
public:
    using State::State;

    // Falling needs both a drop faster than 2 m/s and no floor, so a quick descent with ground
    // underfoot doesn't count. act() is skipped on a step that reports a fall.
    void onFixedUpdateFunc() override {
        if (reportDeathOrHurt()) return;
        if (owner->getLinearVelocity().y < -k_fallingSpeed && !owner->hitFloor()) return sendMessage(MESSAGE_FALL);
        act();
    }

    // Left enabled, the walk goal would go on steering in the next state and pull against the
    // chase in alarm, which doesn't set it.
    void onExitFunc() override { walkGoal().setEnabled(false); }

protected:
    virtual void act() = 0;

    ReachHorizontalVelocityGoal& walkGoal() const { return *owner->getReachHorizontalVelocityGoal(); }
    Components::ViewComponent& sight() const { return *owner->viewComponent; }
    void stopChasing() { sendMessage(MESSAGE_FOLLOW_OBJECT, nullptr); }
};

class StateComplexPatrollerPatrol : public StateComplexPatrollerLive {
public:
    using StateComplexPatrollerLive::StateComplexPatrollerLive;

    void onEnterFunc(const MessageArgs&) override {
        stopChasing();
        walkGoal().setEnabled(true);
        patrolDuration = engine::random::range(k_minPatrolTime, k_maxPatrolTime);
    }

private:
    void act() override {
        if (timeInState >= patrolDuration) return sendMessage(MESSAGE_VIGILE);
        if (reportSighting(sight())) return;
        if (owner->canPatrol()) walkGoal().setTargetVelocity(owner->getFacing() * owner->agent->getSpeedCap());
    }

    float patrolDuration = 0.0f;
};

/// He has glimpsed something, and stares at it.
class StateComplexPatrollerAlert : public StateComplexPatrollerLive {
public:
    using StateComplexPatrollerLive::StateComplexPatrollerLive;

    void onEnterFunc(const MessageArgs&) override {
        if (owner->hitFloor()) owner->halt();
        stopChasing();
        seenTime = 0.0f;
    }

private:
    void act() override {
        if (!getDetectableTarget() || timeInState > k_alertTime) return sendMessage(MESSAGE_VIGILE);
        const Sighting sighting = lookForTarget(sight());
        if (sighting == Sighting::None) return;
        // Each sighting restarts the 4 seconds of patience, while seenTime keeps its sum across
        // gaps. With steps of 0.125 s the fifth glimpse makes 0.625 s, more than 0.5, and raises
        // the alarm; a plain sighting does so at once.
        timeInState = 0.0f;
        seenTime += lastFixedStep;
        if (sighting == Sighting::Plain || seenTime > k_glimpsesToAlarm) sendMessage(MESSAGE_ALARM);
    }

    float seenTime = 0.0f;
};

/// He stands and looks left and right in turn.
class StateComplexPatrollerVigile : public StateComplexPatrollerLive {
public:
    using StateComplexPatrollerLive::StateComplexPatrollerLive;

    void onEnterFunc(const MessageArgs&) override {
        owner->halt();
        stopChasing();
        // Whole looks of 2 s each: 3 of them, or 6 s, when below(2) gives 0, and 4, or 8 s, when
        // it gives 1.
        vigileDuration = static_cast<float>(k_lookTime * (k_minLooks + engine::random::below(2)));
    }

private:
    void act() override {
        if (reportSighting(sight())) return;
        if (timeInState > vigileDuration) return sendMessage(MESSAGE_RESUME_PATROL);
        // Integer division counts the finished looks: at 1.5 s it gives 0 and flipped is true, at
        // 3 s it gives 1 and flipped is false, at 4 s it gives 2 and flipped is true again.
        owner->flipped = static_cast<int>(timeInState) / k_lookTime % 2 == 0;
    }

    float vigileDuration = 0.0f;
};

class StateComplexPatrollerAlarm : public StateComplexPatrollerLive {
public:
    using StateComplexPatrollerLive::StateComplexPatrollerLive;

    void onEnterFunc(const MessageArgs&) override {
        sendMessage(MESSAGE_FOLLOW_OBJECT, getEnemyTarget());
        // Alarm lists no transition on MESSAGE_ALARM, so patrollers already in it don't enter
        // again and echo the call for ever.
        AlertableGameObject::raise(*owner, MESSAGE_ALARM);
    }

private:
    void act() override {
        if (timeInState > k_alarmTime) return sendMessage(MESSAGE_VIGILE);
        if (lookForTarget(sight()) == Sighting::None) return;
        timeInState = 0.0f;
        // A sighting implies a detectable target, so getEnemyTarget() isn't null here.
        const GameObject& target = *getEnemyTarget();
        // A target in range but a tile or more higher or lower is chased further, not shot at.
        const bool level = std::abs(target.getWorldPos().y - owner->getWorldPos().y) < LevelGrid::s_tileEdge.height;
        if (level && isInAttackRange(*owner, target)) sendMessage(MESSAGE_ATTACK);
    }
};

class StateComplexPatrollerAttack : public StateComplexPatrollerLive {
public:
    using StateComplexPatrollerLive::StateComplexPatrollerLive;

    void onEnterFunc(const MessageArgs&) override {
        stopChasing();
        hasShot = false;
        if (owner->hitFloor()) owner->halt();
    }

    // The shot waits for the step, because the state may be entered from a contact.
    void onFixedUpdateFunc() override {
        // exchange() returns the old value, so only the first step after entering fires. Box2D
        // locks its world during contact callbacks, and no body can be created there. The shot
        // precedes the base's checks, so it goes off even on a step that finds him hurt.
        if (!std::exchange(hasShot, true)) owner->shoot();
        StateComplexPatrollerLive::onFixedUpdateFunc();
    }

private:
    void act() override {
        if (timeInState > k_attackTime) return sendMessage(MESSAGE_ALARM);
        owner->faceTarget();
    }

    bool hasShot = false;
};

class StateComplexPatrollerDie : public State<ComplexPatroller> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs&) override {
        // The pathfinding and the sight are components of their own and would outlast his death
        // unless switched off.
        owner->getComponent<Components::AIPlatformerPathfindingComponent>()->setEnable(false);
        blind(*owner);
    }
};

class StateComplexPatrollerFSM : public EnemyFSM<ComplexPatroller> {
public:
    explicit StateComplexPatrollerFSM(ComplexPatroller* soldier) : EnemyFSM("STATE_COMPLEX_PATROLLER", soldier) {
        auto* patrol = add<StateComplexPatrollerPatrol>("PATROL");
        auto* alert = add<StateComplexPatrollerAlert>("ALERT");
        auto* vigile = add<StateComplexPatrollerVigile>("VIGILE");
        auto* alarm = add<StateComplexPatrollerAlarm>("ALARM");
        auto* attack = add<StateComplexPatrollerAttack>("ATTACK");
        patrol->addMessageTransitions({{MESSAGE_ALARM, alarm}, {MESSAGE_ALERT, alert}, {MESSAGE_VIGILE, vigile}});
        alert->addMessageTransitions({{MESSAGE_ALARM, alarm}, {MESSAGE_VIGILE, vigile}});
        vigile->addMessageTransitions(
            {{MESSAGE_ALARM, alarm}, {MESSAGE_ALERT, alert}, {MESSAGE_RESUME_PATROL, patrol}});
        // A lost target leads to the search, not straight to patrol. The search ends with
        // MESSAGE_RESUME_PATROL, which also brings the pace back down.
        alarm->addMessageTransitions({{MESSAGE_ATTACK, attack}, {MESSAGE_VIGILE, vigile}});
        attack->addMessageTransition(MESSAGE_ALARM, alarm);
        addHurtAndDie<StateEnemyHurt, StateComplexPatrollerDie>({patrol, alert, vigile, alarm, attack}, MESSAGE_ALARM,
                                                                alarm);
        start(patrol);
    }
};

}  // namespace FSMachine

namespace Components {
using ComplexPatrollerFSMComponent = FSMComponent<FSMachine::StateComplexPatrollerFSM>;
}

// The initialisers already use the agent, which comes from the base. viewComponent stays unset
// until the last statement, so nothing that runs while the state machine and the other components
// are added may read it.
ComplexPatroller::ComplexPatroller(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Grounded(profile, position, serializable, world),
      speedModifier(k_patrolPace),
      typeOfBullet(profile->getDefaultAttributeForKeyAsString("typeOfBullet")),
      velocityGoal(agent->addGoal<ReachHorizontalVelocityGoal>(1.0f, k_firstStepSpeed)) {
    flammable = false;
    const float radius = profile->getDefaultAttributeForKeyAsFloat("radius");
    const auto shape = FixtureBuilder::circle(radius).density(1.0f).friction(1.0f).filter(FILTER_ENEMY);
    setMainBody(BodyBuilder(b2_dynamicBody, position).fixedRotation().neverSleeps().fixture(shape).build(world));
    probes.emplace(*this, radius, k_wallProbeSize, FILTER_ENEMY);

    addStateMachine<Components::ComplexPatrollerFSMComponent>(this);
    addComponent<Components::AIPlatformerPathfindingComponent>(this, agent.get());
    addComponent<Components::ComplexPatrollerRenderer>(this, profile);
    viewComponent = addSight(*this);
}

void ComplexPatroller::update(float dt) {
    GameObject::update(dt);
    faceMotion();
}

// The pace follows the message, whatever the state: 1 after MESSAGE_ALARM, 0.25 after
// MESSAGE_RESUME_PATROL. After an alarm it therefore stays high through the search.
void ComplexPatroller::receiveMessage(int messageId, const MessageArgs& args) {
    GameObject::receiveMessage(messageId, args);
    if (messageId == MESSAGE_RESUME_PATROL) speedModifier = k_patrolPace;
    if (messageId == MESSAGE_ALARM) speedModifier = k_alarmPace;
}

void ComplexPatroller::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    const GameObject* target = isActive() ? touchesEnemyTarget(contact) : nullptr;
    // Touching a fixture of the target other than its main one raises no alarm.
    if (target && otherFixture(contact) == target->getMainFixture()) sendMessage(MESSAGE_ALARM);
}

// Box2D asks before solving each step and forgets SetEnabled(false) afterwards, so the contact is
// switched off every time and the two pass through each other. Of the states, alarm is the one
// that answers MESSAGE_ATTACK.
void ComplexPatroller::PreSolve(b2Contact* contact, const b2Manifold* manifold) {
    if (!isActive() || !touchesEnemyTarget(contact)) return Grounded::PreSolve(contact, manifold);
    contact->SetEnabled(false);
    sendMessage(MESSAGE_ATTACK);
}

// Tries the way he faces before the way behind, so he turns only when he can't go on. With neither
// way open he keeps his facing.
bool ComplexPatroller::canPatrol() {
    if (!onFloor) return false;
    if (probes->canWalkOn(flipped)) return true;
    if (!probes->canWalkOn(!flipped)) return false;
    flipped = !flipped;
    return true;
}

// A target velocity of zero brakes him, so the goal has to be enabled for it. The live states
// disable it again on exit.
void ComplexPatroller::halt() {
    velocityGoal->setTargetVelocity(0.0f);
    velocityGoal->setEnabled(true);
    onStop();
}
