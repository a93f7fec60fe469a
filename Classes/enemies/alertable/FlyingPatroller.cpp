/*
 * Runs a drone that flies a route of waypoints and burns the player with a laser. Patrol gives way
 * to alarm on sighting a living target, and alarm to attack once in range. Attack is a small
 * machine of its own, recharge and then shoot, and leads back to patrol. The states set the pace
 * and the point to look at, while the body's heading decides where the laser goes. The view
 * component carries the ray from calculateRay() to burnTarget(), so the cast must come first.
 */
#include "enemies/alertable/FlyingPatroller.h"

#include "ai/pathfinding/AIFloatingPathfindingComponent.h"
#include "ai/steering/Goals.h"
#include "core/GameObjectManager.h"
#include "enemies/EnemyStates.h"
#include "enemies/alertable/Sight.h"
#include "engine/base/Random.h"
#include "graphics/GLESRenderer.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "physics/PhysicsFunctions.h"
#include "player/Character.h"
#include "views/SmokeRenderer.h"
#include "views/enemies/FlyingPatrollerRenderer.h"
#include "world/props/WaypointGameObject.h"

namespace {
// Shares of the full speed.
constexpr float k_patrolPace = 0.3f;
constexpr float k_alarmPace = 0.6f;
constexpr float k_attackPace = 1.0f;

// Seconds.
constexpr float k_alarmTime = 5.0f;
constexpr float k_rechargeTime = 1.0f;
constexpr float k_shootTime = 2.0f;
constexpr float k_dyingTime = 2.0f;

constexpr float k_laserRange = 10.0f * Components::ViewComponent::VIEW_DISTANCE;
constexpr float k_dyingGravity = 0.5f;
constexpr float k_smokeScale = 0.3f;
constexpr float k_lurchForce = 5.0f;
constexpr float k_maxLurchAngle = b2_pi / 4;

const b2Color4f k_routeColor{0.25f, 1.0f, 0.25f, 1.0f};
const b2Color4f k_routeReturnColor{0.25f, 0.5f, 0.25f, 1.0f};

// Half the height of a tile. The body, the start of the laser and the tail all use it, so the ray
// leaves from the rim of the body.
float bodyRadius() {
    return LevelGrid::s_tileEdge.height / 2;
}

// Treats a target with deadFlag set as none, so that the drone gives up the hunt once the target
// is dead.
GameObject* getLivingTarget() {
    GameObject* target = getEnemyTarget();
    return target && !target->deadFlag ? target : nullptr;
}
}  // namespace

namespace FSMachine {

class StateFlyingPatrollerPatrol : public State<FlyingPatroller> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs&) override { sendMessage(MESSAGE_FOLLOW_OBJECT, nullptr); }
    void onUpdateFunc() override { owner->lookAlongRoute(); }

    void onFixedUpdateFunc() override {
        if (reportDeathOrHurt()) return;
        // lookForTarget() stands first, so the ray is cast on every step that gets here. A glimpse
        // counts as much as a plain sighting.
        if (lookForTarget(*owner->viewComponent) != Sighting::None && getLivingTarget()) sendMessage(MESSAGE_ALERT);
    }
};

class StateFlyingPatrollerAlarm : public State<FlyingPatroller> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs&) override {
        sendMessage(MESSAGE_FOLLOW_OBJECT, getEnemyTarget());
        AlertableGameObject::raise(*owner, MESSAGE_ALERT);
        owner->speedModifier = k_alarmPace;
    }

    void onUpdateFunc() override { owner->lookAtTarget(); }

    void onFixedUpdateFunc() override {
        if (reportDeathOrHurt()) return;
        const GameObject* target = getLivingTarget();
        if (!target || timeInState > k_alarmTime) return sendMessage(MESSAGE_RESUME_PATROL);
        if (lookForTarget(*owner->viewComponent) == Sighting::None) return;
        owner->viewComponent->rayEnd = target->getWorldPos();
        timeInState = 0.0f;
        if (isInAttackRange(*owner, *target)) sendMessage(MESSAGE_ATTACK);
    }

    // Has to run before the next state is entered, or it would overwrite the full pace of attack
    // with 0.3. Following isn't ended here, because attack goes on chasing; patrol ends it on
    // entry, and attack on exit.
    void onExitFunc() override { owner->speedModifier = k_patrolPace; }
};

// A warning for the player: the ray is cast and aimed, but burns nothing during this second.
class StateFlyingPatrollerAttackRecharge : public State<FlyingPatroller> {
public:
    using State::State;

    void onFixedUpdateFunc() override {
        owner->calculateRay();
        if (timeInState > k_rechargeTime) sendMessage(MESSAGE_SHOOT);
    }
};

class StateFlyingPatrollerAttackShoot : public State<FlyingPatroller> {
public:
    using State::State;

    void onFixedUpdateFunc() override {
        owner->calculateRay();
        // The time is tested first, so an expired beam no longer burns. A full attack takes about
        // 1 + 2 = 3 s, less when the laser hits, and leads to patrol either way.
        if (timeInState > k_shootTime || owner->burnTarget()) sendMessage(MESSAGE_RESUME_PATROL);
    }
};

// Holds what both halves share: aim, pace, laser and the checks for death and injury, which the
// inner states therefore leave out.
class StateFlyingPatrollerAttackFSM : public State<FlyingPatroller> {
public:
    StateFlyingPatrollerAttackFSM(std::string name, FlyingPatroller* drone)
        : State(std::move(name), drone),
          recharge(addState<StateFlyingPatrollerAttackRecharge>("STATE_FLYING_PATROLLER_ATTACK_RECHARGE")) {
        auto* shoot = addState<StateFlyingPatrollerAttackShoot>("STATE_FLYING_PATROLLER_ATTACK_SHOOT");
        recharge->addMessageTransition(MESSAGE_SHOOT, shoot);
        changeState(recharge);
    }

    void onEnterFunc(const MessageArgs&) override {
        owner->speedModifier = k_attackPace;
        owner->setLaserOn(true);
    }

    void onUpdateFunc() override { owner->lookAtTarget(); }
    void onFixedUpdateFunc() override { reportDeathOrHurt(); }

    void onExitFunc() override {
        // Without this the next attack would begin in the inner state where this one stopped,
        // perhaps in the middle of shooting.
        changeState(recharge);
        sendMessage(MESSAGE_FOLLOW_OBJECT, nullptr);
        owner->setLaserOn(false);
        owner->speedModifier = k_patrolPace;
    }

private:
    StateBase* recharge;
};

class StateFlyingPatrollerHurt : public StateEnemyHurt {
public:
    using StateEnemyHurt::StateEnemyHurt;

    void onFixedUpdateFunc() override {
        // Death is checked before the normal course of being hurt, so the drone needn't recover
        // first in order to die. The MESSAGE_DIE transition that the machine adds to hurt belongs
        // to this.
        if (!reportDeath()) StateEnemyHurt::onFixedUpdateFunc();
    }
};

class StateFlyingPatrollerDie : public State<FlyingPatroller> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs&) override {
        blind(*owner);
        // Until now the body was weightless, with a gravity scale of 0.
        owner->mainBody->SetGravityScale(k_dyingGravity);
        owner->addComponent<Components::SmokeRenderer>(owner, b2Vec2_zero, k_smokeScale);
    }

    void onFixedUpdateFunc() override { owner->lurch(lastFixedStep); }

    void onUpdateFunc() override {
        if (timeInState <= k_dyingTime) return;
        owner->destroyInTheNextTick = true;
        owner->noDrops = false;
    }
};

class StateFlyingPatrollerFSM : public EnemyFSM<FlyingPatroller> {
public:
    explicit StateFlyingPatrollerFSM(FlyingPatroller* drone) : EnemyFSM("STATE_FLYING_PATROLLER", drone) {
        auto* patrol = add<StateFlyingPatrollerPatrol>("PATROL");
        auto* alarm = add<StateFlyingPatrollerAlarm>("ALARM");
        auto* attack = add<StateFlyingPatrollerAttackFSM>("ATTACK_FSM");
        patrol->addMessageTransition(MESSAGE_ALERT, alarm);
        alarm->addMessageTransitions({{MESSAGE_RESUME_PATROL, patrol}, {MESSAGE_ATTACK, attack}});
        attack->addMessageTransition(MESSAGE_RESUME_PATROL, patrol);
        addHurtAndDie<StateFlyingPatrollerHurt, StateFlyingPatrollerDie>({patrol, alarm, attack}, MESSAGE_ALERT, alarm);
        hurt->addMessageTransition(MESSAGE_DIE, die);
        start(patrol);
    }
};

}  // namespace FSMachine

namespace Components {
using FlyingPatrollerFSMComponent = FSMComponent<FSMachine::StateFlyingPatrollerFSM>;
}

FlyingPatroller::FlyingPatroller(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : AlertableGameObject(profile, position, serializable, world),
      speedModifier(k_patrolPace),
      lookAtGoal(agent->addGoal<LookAtGoal>(1.0f, 0.0f)) {
    explodesWhenDestroyed = true;
    const auto shape = FixtureBuilder::circle(bodyRadius()).density(1.0f).friction(1.0f).filter(FILTER_ENEMY);
    setMainBody(BodyBuilder(b2_dynamicBody, position).gravityScale(0.0f).fixture(shape).build(world));
    // The starting point becomes the first waypoint, so the route leads back to it. If it can't be
    // created, the route may be empty, which lookAlongRoute() allows for.
    if (auto* start = GameObjectManager::getInstance()->createObject<WaypointGameObject>("Waypoint", position)) {
        agent->addWaypoint(start->getWaypoint());
        home = start;
    }
    lookAlongRoute();

    addComponent<Components::AIFloatingPathfindingComponent>(this, agent.get());
    addComponent<Components::FlyingPatrollerRenderer>(this, profile);
    viewComponent = addSight(*this);
    addStateMachine<Components::FlyingPatrollerFSMComponent>(this);
}

FlyingPatroller::~FlyingPatroller() {
    // The drone created this waypoint, so it also removes it, without drops. The reference is weak
    // and tests false if the waypoint went first.
    if (home) home->destroyInTheNextTick = home->noDrops = true;
}

void FlyingPatroller::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    if (isActive() && touchesEnemyTarget(contact)) sendMessage(MESSAGE_ALARM);
}

void FlyingPatroller::onGameSerializationFinished(int token) {
    GameObject::onGameSerializationFinished(token);
    // Life 0 of 50 means that the drone was saved while dying, and it is removed without drops.
    // Life 0 of 0 is no such sign, so that drone stays.
    const bool savedWhileDying = life <= 0.0f && maxLife > 0.0f;
    if (savedWhileDying) destroyInTheNextTick = noDrops = true;
}

void FlyingPatroller::debugDraw(GLESRenderer* renderer) {
    GameObject::debugDraw(renderer);
    const Agent::WaypointList& route = agent->getWaypointList();
    for (size_t from = 0; from < route.size(); ++from) {
        // The last leg wraps round: three waypoints give 0 to 1, 1 to 2 and 2 to 0, the last in
        // the darker colour. An empty route never gets here, so there is no division by zero.
        const size_t to = (from + 1) % route.size();
        renderer->DrawSegmentEfficient(route[from]->position, route[to]->position,
                                       to > 0 ? k_routeColor : k_routeReturnColor);
    }
}

void FlyingPatroller::lookAlongRoute() {
    const Agent::WaypointList& route = agent->getWaypointList();
    if (!route.empty()) lookAtGoal->setTargetPos(route.front()->position);
}

void FlyingPatroller::lookAtTarget() {
    if (const GameObject* target = getEnemyTarget()) lookAtGoal->setTargetPos(target->getWorldPos());
}

void FlyingPatroller::setLaserOn(bool on) {
    if (auto* view = getComponent<Components::FlyingPatrollerRenderer>()) view->setLaserOn(on);
}

// Goes by the body's actual heading, not by the target's position. The drone has to turn first, so
// a quick player can keep ahead of the beam.
void FlyingPatroller::calculateRay() {
    const b2Vec2 forward = directionOf(getWorldAngle());
    viewComponent->lineOfSightTest(getWorldPos() + bodyRadius() * forward, forward, k_laserRange);
}

// Judges the ray of the last cast, so calculateRay() has to run earlier in the same step. Even
// when the target isn't the player himself, he is the one killed.
bool FlyingPatroller::burnTarget() {
    if (!viewComponent->sees(getEnemyTarget())) return false;
    if (Character* player = GameObjectManager::getInstance()->player) player->kill(this);
    blast(viewComponent->rayEnd);
    return true;
}

// The push points within 45 degrees of the heading and acts at the tail, away from the centre, so
// its sideways part spins the drone.
void FlyingPatroller::lurch(float dt) {
    const float heading = getWorldAngle() + engine::random::range(-k_maxLurchAngle, k_maxLurchAngle);
    const b2Vec2 tail = mainBody->GetWorldPoint({-bodyRadius(), 0.0f});
    mainBody->ApplyForce(k_lurchForce * dt * speed * directionOf(heading), tail, true);
}
