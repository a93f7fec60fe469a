/*
 * Blends steering goals that are added once at construction: the bobbing is left running, while
 * update turns wandering off and the inherited seek goal on when there is someone to chase.
 */
#include "enemies/flyers/Bee.h"

#include "ai/steering/Goals.h"
#include "player/Character.h"

namespace {
constexpr float k_chaseDistanceSquared = 150.0f;
constexpr float k_wanderWeight = 0.5f;
constexpr float k_bobSpeed = 2.0f;      // m/s
constexpr float k_bobFrequency = 0.5f;  // rad/s
}  // namespace

Bee::Bee(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Chaser(profile, position, serializable, world), wanderGoal(agent->addGoal<WanderGoal>(k_wanderWeight)) {
    agent->addGoal<VerticalSinusoudalGoal>(1.0f, k_bobSpeed, k_bobFrequency);
}

void Bee::update(float dt) {
    GameObject::update(dt);
    if (!isActive()) return;
    Character* player = getChasablePlayer();
    // Squared distances are compared, so the chase covers a radius of about 12.2: at 12 the square
    // is 144 and passes, at 13 it is 169 and fails.
    const bool chasing = player && player->isDetectable() && distanceSquaredTo(*player) <= k_chaseDistanceSquared;
    chase(chasing ? player : nullptr);
    wanderGoal->setEnabled(!chasing);
}

void Bee::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    hurtTouchedTarget(contact);
}
