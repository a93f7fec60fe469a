/*
 * Moves the player's body, sorts its contacts into floor and walls, and keeps his life, oxygen and
 * equipment. Contact state lasts for one step: preFixedUpdate clears it, PreSolve fills it in
 * while the world steps, and fixedUpdate drops a wall that has gone since. The movement methods
 * then act on that state by changing the velocity or applying impulses. Entering or leaving a
 * fluid changes gravity at once, but the new body shape waits for the next preFixedUpdate. Damage
 * ends in flags, so it can come from a contact callback.
 */
#include "player/Character.h"

#include <algorithm>
#include <cmath>

#include "core/GameObjectManager.h"
#include "core/GraphicsManager.h"
#include "core/InputManager.h"
#include "core/Inventory.h"
#include "core/PortraitComponent.h"
#include "core/Profile.h"
#include "core/Sound.h"
#include "graphics/effects/Effects.h"
#include "level/LevelGrid.h"
#include "level/MainLayerCamera.h"
#include "physics/BodyBuilder.h"
#include "physics/BodyQueue.h"
#include "physics/PhysicsFunctions.h"
#include "player/CharacterController.h"
#include "player/PlayerStates.h"
#include "player/items/JetPack.h"
#include "scripting/ScriptManager.h"
#include "views/overlays/EmoticonRenderer.h"
#include "views/player/CharacterRenderer.h"
#include "world/fluids/Fluid.h"

namespace {
constexpr float k_density = 2.0f;
constexpr float k_sensorReach = 1.5f;  // half heights
constexpr float k_gravityScale = 4.0f;
constexpr float k_fluidGravityScale = 1.0f;
constexpr float k_staticFeetFriction = 2.0f;
constexpr float k_dynamicFeetFriction = 0.5f;

// Contacts are told apart by the parts of a unit direction.
constexpr float k_minWallNormalX = 0.9f;
// 0.98 is the cosine of about 11 degrees, so only nearly level ground counts; the 0.9 for walls
// allows about 26 degrees of lean.
constexpr float k_minSupportNormalY = 0.98f;

// Speeds are in metres a second, impulses are those of one step.
constexpr float k_maxRunImpulse = 0.4f;
constexpr float k_jumpImpulse = 0.68f;
constexpr float k_maxAirborneSpeed = 5.0f;
constexpr float k_airborneImpulse = 0.3f;
constexpr float k_airborneDrag = 10.0f;
constexpr float k_maxSwimingSpeed = 1.0f;
constexpr float k_swimmingImpulse = 0.25f;
constexpr float k_maxStairsSpeed = 1.0f;
constexpr float k_leapSpeed = 16.125f;
constexpr float k_wallKickSpeed = 3.75f;
constexpr float k_wallSlideSpeed = 0.3f;
constexpr float k_maxRiddenWallSpeedSquared = 3.0f;

constexpr float k_knockBackSpeed = 10.75f;
constexpr float k_invulnerableSeconds = 1.5f;
constexpr float k_crushImpulse = 10.0f;
constexpr float k_crushDamage = 100.0f;
constexpr float k_oxygenPerStep = 0.0005f;

/// The speed that a stroke adds along one axis. It turns negative beyond the top speed.
float strokeStrength(float direction, float velocity) {
    const float headroom = k_maxSwimingSpeed - std::abs(velocity);
    // With full input at 0.9 m/s a stroke adds only 0.1 and ends at the top speed of 1.0; at 1.5
    // it takes away 0.5. Against the motion, or from rest, it has its full 0.25.
    return direction * velocity > 0.0f ? std::min(headroom, k_swimmingImpulse) : k_swimmingImpulse;
}
}

Character::Character(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : ActuatorGameObject(profile, position, serializable, world),
      halfHeight(LevelGrid::s_tileEdge.height / 2),
      jumpSound(getSound("jump")),
      landSound(getSound("land")) {
    createBody(position);
    addComponent<Components::PlayerFSMComponent>(this);
    renderer = addComponent<Components::CharacterRenderer>(this, profile);
    addComponent<Components::CharacterController>(this);
    inventory = addComponent<Components::Inventory>(this);
    addComponent<Components::PortraitComponent>(this, profile);
    addComponent<Components::EmoticonRenderer>(this);
}

void Character::createBody(const b2Vec2& position) {
    // He must stay awake: Box2D calls PreSolve only for contacts with an awake body, and the floor
    // and wall flags are rebuilt from those calls in each step.
    setMainBody(
        BodyBuilder(b2_dynamicBody, position).fixedRotation().neverSleeps().gravityScale(k_gravityScale).build(world));
    // The feet have to exist before createFixtures(), which sets their friction.
    feetFixture = FixtureBuilder::circle(halfHeight / 2, {0.0f, -halfHeight}).filter(getBodyFilter()).addTo(mainBody);
    createFixtures();
    sensorFixture = FixtureBuilder::circle(k_sensorReach * halfHeight)
                        .sensor()
                        .filter(CATEGORY_PLAYER_SENSOR, CATEGORY_INTERACTIVE, GROUP_PLAYER)
                        .addTo(mainBody);
}

void Character::createFixtures() {
    // There is no box to remove on the first call, which comes from createBody().
    if (mainFixture) BodyQueue::destroyFixture(mainFixture);
    // In a fluid the box lies flat: its two measures are swapped and its centre moves below the
    // body's origin.
    FixtureBuilder box = inFluid ? FixtureBuilder::box(halfHeight, halfHeight / 2, {0.0f, -halfHeight / 2})
                                 : FixtureBuilder::box(halfHeight / 2, halfHeight);
    setStaticFeetFriction();
    // The box has no friction, so he does not stick to a wall he runs against; grip comes from the
    // feet alone.
    mainFixture = box.friction(0.0f).density(k_density).filter(getBodyFilter()).addTo(mainBody);
    rebuildFixtures = false;
}

CollisionFilter Character::getBodyFilter() const {
    return {CATEGORY_PLAYER, godMode ? MASK_PLAYER_GOD_MODE : MASK_PLAYER, GROUP_PLAYER};
}

void Character::preFixedUpdate(float dt) {
    ActuatorGameObject::preFixedUpdate(dt);
    onFloor = false;
    touchingWall = false;
    wallBody = nullptr;
    // Box2D cannot create fixtures during a step, so the fluid callbacks only raise this flag and
    // the swap happens here.
    if (rebuildFixtures) createFixtures();
}

void Character::fixedUpdate(float dt) {
    ActuatorGameObject::fixedUpdate(dt);
    forgetDestroyedWall();
}

// A body touched during the step may have been destroyed right after it.
void Character::forgetDestroyedWall() {
    for (const b2ContactEdge* edge = mainBody->GetContactList(); edge; edge = edge->next) {
        // The pointer is compared but never followed, as the body may be gone. Destroying a body
        // also removes its contacts from this list, so a lost wall is not found.
        if (edge->other == wallBody) return;
    }
    touchingWall = false;
    wallBody = nullptr;
}

// The level is culled around him, so he follows no chunk himself.
void Character::update(float) {
    applyPendingTransform();
    if (!isActive()) return;
    updateVisibility();
    // Out of the fluid, oxygen is back to full at once, while a supply above 1 is kept.
    if (!underFluidSurface) oxygen = std::max(oxygen, 1.0f);
}

void Character::updateVisibility() {
    const LevelNode* cell = GameObjectManager::getInstance()->getLevelGrid()->getNodeFromPosition(getWorldPos());
    // Outside the grid he keeps the visibility he had last.
    if (!cell) return;
    visibility =
        cell->noTile ? Box2dShadowEngine::FULLY_VISIBLE : Box2dShadowEngine::getInstance()->testVisivility(this);
}

bool Character::isDetectable() const {
    return detectable && visibility != Box2dShadowEngine::NOT_VISIBLE;
}

// Runs in each step for each touching contact. The order of the tests matters: the feet claim a
// contact first, then level ground under the box is let through, and only what is left can be a
// wall. The normal points from the other body towards him.
void Character::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (!isActive() || !isSolid(contact)) return;
    const b2Vec2 normal = contactNormal(contact);
    const bool feet = ownFixture(contact) == feetFixture;
    if (carriesHim(contact)) {
        onFloor = true;
        // Sent again in each step he stands, and once for each contact that carries him, not just
        // on landing.
        ScriptManager::getInstance()->sendSignal("hitFloor", this);
    } else if (!feet && normal.y >= k_minSupportNormalY) {
        // This lasts for one step only, as Box2D enables the contact again before the next
        // PreSolve.
        contact->SetEnabled(false);  // only the feet carry him
    } else if (std::abs(normal.x) > k_minWallNormalX) {
        touchingWall = true;
        wallNormal = normal;
        wallBody = otherFixture(contact)->GetBody();
        if (wallBody->GetType() == b2_dynamicBody) meetAtPushingPace();
    }
}

// The step's velocities are not solved yet: he meets a loose body at the pace at which he will push it. Running
// into a light one, he would knock it ahead, lose it, run after it and knock it again.
void Character::meetAtPushingPace() {
    // onFloor cannot be used here, because the floor's PreSolve may come after the wall's in the
    // same step; the contact list is asked instead.
    if (!canClimb() || !standsOnSomething()) return;
    const float pushingSpeed = k_pushShare * getHorizontalSpeed();
    const b2Vec2 velocity = getLinearVelocity();
    // Only the speed towards the wall is cut. With a wall on the right the normal's x is -1, so at
    // a pushing speed of 2 he drops from 3 to 2, but keeps 1.5 or any speed away from it.
    if (-wallNormal.x * velocity.x > pushingSpeed) setLinearVelocity({-wallNormal.x * pushingSpeed, velocity.y});
}

bool Character::standsOnSomething() const {
    for (const b2ContactEdge* edge = mainBody->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (contact->IsTouching() && contact->IsEnabled() && isSolid(contact) && carriesHim(contact)) return true;
    }
    return false;
}

bool Character::carriesHim(b2Contact* contact) const {
    return ownFixture(contact) == feetFixture && isUnderFeet(contact);
}

bool Character::isUnderFeet(b2Contact* contact) const {
    const b2Vec2 feetCentre = mainBody->GetWorldPoint({0.0f, -halfHeight});
    // Measured from the centre of the feet circle: a point 45 degrees off the vertical has an x of
    // 0.71 and carries him, one at 70 degrees has 0.94 and does not.
    return std::abs(normalized(contactPoint(contact) - feetCentre).x) < k_minWallNormalX;
}

void Character::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    if (!isActive() || !isSolid(contact)) return;
    const auto crushes = [](float normalImpulse) { return normalImpulse > k_crushImpulse; };
    // The impulses are those of one step and each contact point is tested by itself, so two points
    // with 6 each do not crush him. No attacker is passed, so there is no knock-back.
    if (std::any_of(impulse->normalImpulses, impulse->normalImpulses + impulse->count, crushes))
        hurt(k_crushDamage, nullptr);
}

void Character::onTargetReached() {
    ScriptManager::getInstance()->sendSignal("movementFinished", this);
}

void Character::push(const b2Vec2& impulse) {
    mainBody->ApplyLinearImpulseToCenter(impulse, true);
}

void Character::runWithSpeed(float targetSpeed) {
    const b2Vec2 target{std::clamp(targetSpeed, -k_maxGroundSpeed, k_maxGroundSpeed), getLinearVelocity().y};
    // The target keeps his own vertical speed, so the impulse is purely horizontal. Its limit
    // spreads a large change of speed over several steps.
    applyImpulseToReachVelocity(mainBody, target, k_maxRunImpulse);
}

void Character::runWithDir(float direction) {
    runWithSpeed(getHorizontalSpeed() * direction);
}

void Character::runAirborneWithDir(float direction) {
    push({k_airborneImpulse * direction, 0.0f});
    const b2Vec2 velocity = getLinearVelocity();
    // The push has already changed the velocity, so the clamp sees its result. It also cuts any
    // higher speed that he brought into the air.
    setLinearVelocity({std::clamp(velocity.x, -k_maxAirborneSpeed, k_maxAirborneSpeed), velocity.y});
}

void Character::stopAirborne() {
    mainBody->ApplyForceToCenter({-k_airborneDrag * getLinearVelocity().x, 0.0f}, true);
}

void Character::runSwimmingWithDir(float dx, float dy) {
    const b2Vec2 velocity = getLinearVelocity();
    const b2Vec2 stroke{strokeStrength(dx, velocity.x), strokeStrength(dy, velocity.y)};
    // A negative stroke brakes: holding only x at 1.5 m/s brings it back to 1.0. The idle axis
    // still reports 0.25, which lets the call through, but adds nothing as its direction is 0.
    if (stroke.x > 0.0f || stroke.y > 0.0f) addLinearVelocity({dx * stroke.x, dy * stroke.y});
}

void Character::runStairsWithDir(float dx, float dy) {
    // Diagonals are no faster than straight moves, and without input the zero vector comes back
    // unchanged and holds him still.
    setLinearVelocity(k_maxStairsSpeed * normalized({dx, dy}));
}

void Character::slideWall() {
    const b2Vec2 wallVelocity = wallBody ? wallBody->GetLinearVelocity() : b2Vec2_zero;
    // He goes along with a wall slower than about 1.7 m/s unless he is rising: a wall moving at
    // (1, -0.5) gives him (1, -0.8). Otherwise he gets (0, -0.3), which ends a rise at once.
    const bool ridesWall = wallVelocity.LengthSquared() < k_maxRiddenWallSpeedSquared && getLinearVelocity().y <= 0.0f;
    setLinearVelocity((ridesWall ? wallVelocity : b2Vec2_zero) - b2Vec2(0.0f, k_wallSlideSpeed));
}

void Character::jump(float strength) {
    push({0.0f, k_jumpImpulse * strength});
}

void Character::doubleJump(float strength) {
    // This replaces the velocity where jump() adds to it, so the leap is equally strong however
    // fast he was falling.
    jumpWithVelocity({0.0f, k_leapSpeed * strength});
}

void Character::jumpFromWall(float strength) {
    // The normal points away from the wall, so the kick does too. It is not cleared between steps,
    // so it still holds the last wall touched.
    jumpWithVelocity(strength * b2Vec2(wallNormal.x * k_wallKickSpeed, k_leapSpeed));
}

void Character::jumpWithVelocity(const b2Vec2& velocity) {
    setLinearVelocity(velocity);
}

void Character::superJumpWithImpulse(const b2Vec2& velocity) {
    jumpWithVelocity(velocity);
    playSound(jumpSound);
}

void Character::resetJumps() {
    jumps = 0;
    jumpReleased = false;
}

void Character::setStaticFeetFriction() {
    chageFriction(feetFixture, k_staticFeetFriction);
}

void Character::setDynamicFeetFriction() {
    chageFriction(feetFixture, k_dynamicFeetFriction);
}

bool Character::canClimb() const {
    // The product is negative only while the stick points at the wall; without input he does not
    // climb.
    return touchingWall && InputManager::getInstance()->getXJoystickInput() * wallNormal.x < 0.0f;
}

void Character::useStairs(bool on) {
    usingStairs = on;
    // Leaving the stairs has to bring back the gravity of whatever he is in, not always that of
    // the air.
    const float freeGravityScale = inFluid ? k_fluidGravityScale : k_gravityScale;
    mainBody->SetGravityScale(on ? 0.0f : freeGravityScale);
}

void Character::onEnterFluid(Fluid* entered) {
    fluid = entered;
    inFluid = true;
    rebuildFixtures = true;
    mainBody->SetGravityScale(k_fluidGravityScale);
}

void Character::onExitFluid(Fluid*) {
    fluid = nullptr;
    inFluid = false;
    underFluidSurface = false;
    rebuildFixtures = true;
    mainBody->SetGravityScale(k_gravityScale);
}

void Character::underwater(Fluid* around) {
    // His centre, not his head, decides whether he is under the surface.
    underFluidSurface = around->surfaceY > getWorldPos().y;
    if (!underFluidSurface) return;
    oxygen = std::max(oxygen - k_oxygenPerStep, 0.0f);
    // The lower bound of exactly 0 makes this comparison reliable. From 1, oxygen lasts for about
    // 2000 calls.
    if (oxygen == 0.0f) kill(around);
}

bool Character::hurt(float amount, GameObject* attacker) {
    // Returns false when the hit has no effect: he is dead, still marked as hurt, or in god mode.
    if (deadFlag || hurtFlag || godMode) return false;
    if (attacker) setLinearVelocity({attacker->getLinearVelocity().x, k_knockBackSpeed});
    // std::clamp needs ordered bounds, so a negative maximum counts as 0. With 30 left, a crush of
    // 100 ends at 0, and hurtFlag then stays false because he dies.
    life = std::clamp(life - amount, 0.0f, std::max(maxLife, 0.0f));
    hurtFlag = life > 0.0f;
    if (!hurtFlag) die();
    bloodSplatter(getWorldPos());

    GameObjectManager* manager = GameObjectManager::getInstance();
    // God mode makes hurt() refuse further hits. It is set after a deadly hit too.
    if (manager->player) manager->player->setGodMode(true);
    manager->godModeTimer = k_invulnerableSeconds;
    return true;
}

void Character::die() {
    deadFlag = true;
    // Only a flag is set, because hurt() can be called from PostSolve, where the world is locked
    // and bodies cannot be destroyed.
    deactiveInTheNextTick = true;
    if (renderer) renderer->explode(false);
}

void Character::setGodMode(bool on) {
    // The flag has to change before the filters are set, as getBodyFilter() reads it. A box
    // rebuilt later takes its filter from there as well.
    godMode = on;
    setFilter(mainFixture, getBodyFilter());
    setFilter(feetFixture, getBodyFilter());
}

void Character::respawn(const b2Vec2& position) {
    setMainBodyWorldTransform(position, 0.0f, true);
    if (!renderer)
        renderer = addComponent<Components::CharacterRenderer>(this, Profile::profileWithName("Player.plist"));
    MainLayerCamera* camera = GraphicsManager::getInstance()->getCamera();
    if (camera && camera->getTarget() == this) camera->centerAtTarget();
}

void Character::equip(Item* item, bool equipped, const b2Vec2& offset) {
    if (!equipped) {
        // An item that is taken off stays collected, and jetPack keeps pointing to it;
        // removeEquipement() resets both.
        inventory->equip(item, false);
    } else if (inventory->addEquipement(item, offset)) {
        if (auto* pack = dynamic_cast<JetPack*>(item)) jetPack = pack;
    }
    s_onPlayerEquip.notify(item, equipped);
    item->collected = true;
}

void Character::removeEquipement(Item* item) {
    if (item == jetPack) jetPack = nullptr;
    // Listeners are told while the inventory still holds the item; it is removed last.
    s_onPlayerEquip.notify(item, false);
    item->collected = false;
    inventory->removeEquipement(item, true);
}

Item* Character::getEquipement(std::string_view itemName) const {
    return inventory->getEquipement(itemName);
}

bool Character::hasEquipement(const Item* item) const {
    return inventory->hasEquipement(item);
}

std::vector<Item*> Character::getInventory() const {
    return inventory->getAllEquipement();
}

std::vector<Item*> Character::getWeapons() const {
    return inventory->getWeapons();
}
