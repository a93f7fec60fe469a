/*
 * Flies a weightless round body sideways under one steering goal, whose velocity is fixed when the
 * object is built. A solid contact kills the object it hits and marks the saucer for removal; the
 * blast itself waits for onDestroyed.
 */
#include "enemies/flyers/AlienUfo.h"

#include "ai/steering/Goals.h"
#include "core/Profile.h"
#include "physics/BodyBuilder.h"
#include "views/SpriteRenderer.h"
#include "views/enemies/EnemyDepths.h"

AlienUfo::AlienUfo(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Enemy(profile, position, serializable, world) {
    const auto shape = FixtureBuilder::circle(profile->getDefaultAttributeForKeyAsFloat("radius"));
    setMainBody(BodyBuilder(b2_dynamicBody, position).gravityScale(0.0f).fixedRotation().fixture(shape).build(world));
    addComponent<Components::SpriteRenderer>(this, profile, k_flyerZ)->playFirstAnimation(profile);
    readFacing(profile);
    // The facing enters the velocity here, so it has to be read from the profile first.
    agent->addGoal<ReachVelocityGoal>(1.0f, b2Vec2(getFacing() * speed, 0.0f));
}

void AlienUfo::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    if (!isActive() || !isSolid(contact)) return;
    GameObject* victim = otherObject(contact);
    if (victim) victim->kill(this);
    // Round bodies without an owner are loose particles, not level geometry.
    if (victim || otherFixture(contact)->GetType() != b2Shape::e_circle) destroyInTheNextTick = true;
}

void AlienUfo::onDestroyed() {
    blast(getWorldPos());
    Enemy::onDestroyed();
}
