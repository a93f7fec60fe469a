/*
 * Walks a frictionless body through one horizontal velocity goal, which updatePatrol, standStill
 * and coast retarget or turn off. StatePatrol chooses in its fixed step between coasting,
 * attacking and walking; what follows the attack message is up to the state machine that holds it.
 */
#include "enemies/patrollers/PatrollerBase.h"

#include "ai/steering/Goals.h"
#include "core/GameObjectManager.h"
#include "core/Profile.h"
#include "physics/BodyBuilder.h"

namespace {
constexpr float k_density = 0.1f;
constexpr float k_wallProbeSize = 0.4f;
constexpr CollisionFilter k_probeFilter{CATEGORY_DEFAULT, MASK_TERRAIN_ONLY, GROUP_NONE};
constexpr float k_frontReach = 5.0f;      // metres
constexpr float k_levelTolerance = 1.5f;  // metres up or down
}  // namespace

PatrollerBase::PatrollerBase(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Grounded(profile, position, serializable, world),
      canFall(profile->getDefaultAttributeForKeyAsBool("canFall")),
      radius(profile->getDefaultAttributeForKeyAsFloat("radius")),
      walkGoal(agent->addGoal<ReachHorizontalVelocityGoal>(1.0f, 1.0f)) {
    const auto shape = FixtureBuilder::circle(radius).density(k_density).friction(0.0f).filter(FILTER_ENEMY);
    setMainBody(BodyBuilder(b2_dynamicBody, position).fixedRotation().neverSleeps().fixture(shape).build(world));
    // The probes are optional so that they can be built here, once the main body exists.
    probes.emplace(*this, radius, k_wallProbeSize, k_probeFilter);
    coast();
}

void PatrollerBase::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    if (isSolid(contact)) hurtTouchedTarget(contact);
}

void PatrollerBase::updatePatrol() {
    // flipped also names the side to probe, and it turns before getFacing is read, so the same
    // step already walks away from the wall or ledge.
    if (probes->wallOn(flipped) || (!canFall && probes->ledgeOn(flipped))) flipped = !flipped;
    walk(getFacing() * agent->getSpeedCap());
}

void PatrollerBase::standStill() {
    walk(0.0f);
}

void PatrollerBase::coast() {
    walkGoal->setEnabled(false);
}

void PatrollerBase::walk(float velocity) {
    walkGoal->setEnabled(true);
    walkGoal->setTargetVelocity(velocity);
}

bool PatrollerBase::isTargetInFront() const {
    const auto offset = offsetToTargetOnLevel();
    // Multiplying by the facing makes ahead positive in front: facing left (-1) with the target at
    // x = -3 gives 3. No target on the level gives 0, which fails the test below.
    const float ahead = offset ? offset->x * getFacing() : 0.0f;
    return ahead > 0.0f && ahead < k_frontReach;
}

std::optional<b2Vec2> PatrollerBase::offsetToTargetOnLevel() const {
    const GameObject* target = getEnemyTarget();
    if (!target) return std::nullopt;
    const b2Vec2 offset = target->getWorldPos() - getWorldPos();
    return std::abs(offset.y) < k_levelTolerance ? std::optional(offset) : std::nullopt;
}

void FSMachine::StatePatrol::onFixedUpdateFunc() {
    if (reportDeathOrHurt()) return;
    // In the air he neither steers nor asks wantsToAttack, so an override that counts time there
    // counts just the time on the floor.
    if (!owner->hitFloor()) {
        owner->coast();
    } else if (wantsToAttack()) {
        sendMessage(MESSAGE_ATTACK);
    } else {
        owner->updatePatrol();
    }
}
