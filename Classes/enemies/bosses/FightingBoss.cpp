/*
 * Supplies what bosses share in a fight: taking damage, killing on touch, dying as a wreck, and
 * travelling between waypoints. The states end by sending messages, and the machine of each boss
 * decides where those lead. Travel states switch the arrive goal on when entered and off when
 * left, so it pulls only while one of them is active.
 */
#include "enemies/bosses/FightingBoss.h"

#include "ai/steering/Agent.h"
#include "ai/steering/Goals.h"
#include "engine/base/Random.h"
#include "views/bosses/BossRenderer.h"
#include "views/overlays/LifeRenderer.h"

namespace {

constexpr float k_slowingRadius = 1.0f;      // metres
constexpr float k_lookAhead = 1.0f / 3;      // seconds
constexpr float k_arrivedDistance = 0.001f;  // metres

constexpr float k_dyingSeconds = 5.0f;
constexpr float k_dyingShake = 0.08f;  // metres a frame
constexpr float k_sinkingSpeed = 0.5f;

}

FightingBoss::FightingBoss(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Boss(profile, position, serializable, world) {
    cullable = false;
}

bool FightingBoss::hurt(float amount, GameObject* attacker) {
    if (deadFlag) return false;
    const bool taken = Boss::hurt(amount, attacker);
    // Sent whether or not the base class took the damage; a dead boss has already returned above.
    sendMessage(MESSAGE_HURT);
    return taken;
}

void FightingBoss::BeginContact(b2Contact* contact) {
    Boss::BeginContact(contact);
    if (GameObject* target = isActive() ? touchesEnemyTarget(contact) : nullptr) target->kill(this);
}

void FightingBoss::onDestroyed() {
    Boss::onDestroyed();
    if (auto* view = getComponent<Components::BossRenderer>()) view->explode(true);
}

void FightingBoss::addLifeBar(const Components::BossRenderer& view, const b2Vec2& place) {
    // Turns fractions into sprite coordinates: {0.5, 1} is the middle of the top edge.
    const engine::Vec2 point = view.sprite->getContentSize().at({place.x, place.y});
    addComponent<Components::LifeRenderer>(this, view.sprite.get(), b2Vec2(point.x, point.y));
}

RoamingBoss::RoamingBoss(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : FightingBoss(profile, position, serializable, world),
      arriveGoal(agent->addGoal<ArriveGoal>(1.0f, k_slowingRadius, k_lookAhead)) {
    // Until it has a waypoint, it stays where it is.
    arriveGoal->setTargetPos(position);
}

namespace FSMachine {

void StateBossDie::onEnterFunc(const MessageArgs&) {
    // Must come before the first shift, as the wreck moves from then on. A kinematic body would
    // also glide on at its last velocity, hence the stop.
    owner->markWreckSite();
    if (owner->getMainBody()->GetType() == b2_kinematicBody) owner->setLinearVelocity(b2Vec2_zero);
}

void StateBossDie::onUpdateFunc() {
    // Each shift is added to the present position, so the shaking is a random walk and not a swing
    // about one point.
    const b2Vec2 shift{engine::random::range(-k_dyingShake, k_dyingShake), -k_sinkingSpeed * lastFixedStep};
    owner->setMainBodyWorldTransform(owner->getWorldPos() + shift, owner->getWorldAngle(), true);
    if (timeInState < k_dyingSeconds) return;
    // Has to precede the removal, so that the drops can appear at the marked site.
    owner->noDrops = false;
    owner->destroyInTheNextTick = true;
}

void StateBossTimed::onFixedUpdateFunc() {
    // Death is asked about first, so it wins when both fall due in the same step.
    if (!reportDeath() && timeInState > seconds) sendMessage(doneMessage);
}

void StateBossTravel::onEnterFunc(const MessageArgs&) {
    waitTime = 0.0f;
    const int count = static_cast<int>(owner->agent->getWaypointList().size());
    // The first journey keeps index 0. A list of one skips the choice, which needs two or more.
    if (hasSetOff && count > 1) waypointIndex = chooseNext(count);
    owner->arriveGoal->setEnabled(true);
}

void StateBossTravel::onExitFunc() {
    owner->arriveGoal->setEnabled(false);
}

const Waypoint* StateBossTravel::currentWaypoint() {
    const auto& waypoints = owner->agent->getWaypointList();
    if (waypoints.empty()) return nullptr;
    // Set even if the waypoint is disabled, so the next entry moves on. While it stays disabled
    // the state simply waits in it.
    hasSetOff = true;
    // The remainder keeps the index valid should the list have become shorter.
    const Waypoint* waypoint = waypoints[waypointIndex % waypoints.size()];
    return waypoint->enabled ? waypoint : nullptr;
}

bool StateBossTravel::waitAt(const Waypoint& waypoint) {
    waitTime += lastFixedStep;
    // The step is counted before the test, so a pause of zero is over in the first step.
    return waitTime > waypoint.pauseDuration;
}

void StateBossPace::onFixedUpdateFunc() {
    const Waypoint* waypoint = reportDeath() ? nullptr : currentWaypoint();
    if (!waypoint) return;
    const b2Vec2 position = owner->getWorldPos();
    // Taking its own height as the goal's each step keeps the movement level, whatever the
    // waypoint's height.
    owner->arriveGoal->setTargetPos({waypoint->position.x, position.y});
    if (std::abs(waypoint->position.x - position.x) <= k_arrivedDistance && waitAt(*waypoint))
        sendMessage(arrivedMessage);
}

}
