/*
 * Moves a fish by one of two means, chosen on each underwater call: a random cruising velocity, or
 * a seek goal when the player is in the same fluid. Contacts and the surface correct the cruising
 * course, and a timer renews it. Entering and leaving the fluid switch gravity off and on, so that
 * out of the water the fish falls.
 */
#include "enemies/animals/Fish.h"

#include "ai/steering/Goals.h"
#include "core/GameObjectManager.h"
#include "core/Units.h"
#include "engine/base/Random.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "physics/PhysicsFunctions.h"
#include "player/Character.h"
#include "views/SpriteRenderer.h"
#include "views/enemies/EnemyDepths.h"
#include "world/fluids/Fluid.h"

namespace {
constexpr float k_size = 0.8f;  // tiles
constexpr float k_chaseSpeedFactor = 5.0f;
constexpr float k_maxPitch = toRadians(30.0f);
constexpr float k_minCourseSeconds = 3.0f;
constexpr int k_turnOdds = 10;  // from then on it turns in one frame of so many
}  // namespace

Fish::Fish(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Enemy(profile, position, serializable, world), seekGoal(agent->addGoal<SeekGoal>(1.0f, k_pursuitLookAhead)) {
    const auto shape = FixtureBuilder::circle(k_size * LevelGrid::s_tileEdge.width);
    setMainBody(BodyBuilder(b2_dynamicBody, position).gravityScale(0.0f).fixedRotation().fixture(shape).build(world));
    addComponent<Components::SpriteRenderer>(this, profile, k_walkerZ)->playFirstAnimation(profile);
    calculateNewVelocity();
    seekGoal->setEnabled(false);
    agent->setMaxSpeed(k_chaseSpeedFactor * speed);
}

// Pitches up to 30 degrees either way, and half the time turns about: 20 degrees becomes 200,
// which is leftward and slightly down. At least 87% of the speed thus stays horizontal.
void Fish::calculateNewVelocity() {
    float heading = engine::random::range(-k_maxPitch, k_maxPitch);
    if (engine::random::below(2) == 1) heading += b2_pi;
    swimVelocity = speed * directionOf(heading);
    swimTimer = 0.0f;
}

void Fish::update(float dt) {
    GameObject::update(dt);
    if (!isActive()) return;
    swimTimer += dt;
    flipped = getLinearVelocity().x > 0.0f;
    // The draw is made per frame, so after three seconds a turn follows within ten frames on
    // average.
    if (swimTimer > k_minCourseSeconds && engine::random::below(k_turnOdds) == 0) calculateNewVelocity();
}

void Fish::onEnterFluid(Fluid*) {
    mainBody->SetGravityScale(0.0f);
}

void Fish::underwater(Fluid* fluid) {
    if (!isActive()) return;
    Character* player = getChasablePlayer();
    const bool chasing = player && player->fluid == fluid;
    seekGoal->setEnabled(chasing);
    // The goal steers alone during a chase; setting the cruising velocity as well would override
    // it.
    if (chasing) return seekGoal->setTarget(player->getMainBody());
    // Points the course down at the surface, or cruising would carry the fish out of the pool.
    if (getWorldPos().y >= fluid->surfaceY) headDown();
    setLinearVelocity(swimVelocity);
}

void Fish::onExitFluid(Fluid*) {
    if (mainBody) mainBody->SetGravityScale(1.0f);
    seekGoal->setEnabled(false);
    headDown();
}

void Fish::testPreSolveContacts(b2Contact* contact, const b2Manifold*) {
    GameObject* vehicle = touchesEnemyTarget(contact);
    if (!vehicle || touches<Character>(contact)) return;
    // Box2D enables the contact again at the next step, so this holds for the present one only. It
    // spares the vehicle the bump, and the fish is what dies.
    contact->SetEnabled(false);
    kill(vehicle);
}

void Fish::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    if (!isActive() || !isSolid(contact)) return;
    if (auto* player = touches<Character>(contact)) player->kill(this);

    calculateNewVelocity();
    const b2Vec2 away = contactNormal(contact);
    // Keeps the new course's size but turns both parts along the normal. Zero counts as negative:
    // off a wall with normal (1, 0) the fish swims right and down.
    swimVelocity.x = std::copysign(swimVelocity.x, away.x > 0.0f ? 1.0f : -1.0f);
    swimVelocity.y = std::copysign(swimVelocity.y, away.y > 0.0f ? 1.0f : -1.0f);
}
