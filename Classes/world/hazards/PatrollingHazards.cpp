/*
 * Builds disc-shaped kinematic hazards that follow a path and kill through their contact
 * callbacks. A mine is used up: contact marks it for destruction, and the explosion comes from
 * onDestroyed. A saw kills and carries on.
 */
#include "world/hazards/PatrollingHazards.h"

#include "ai/steering/Agent.h"
#include "ai/steering/Goals.h"
#include "core/GameObjectManager.h"
#include "core/Profile.h"
#include "physics/BodyBuilder.h"
#include "views/world/HazardRenderers.h"
#include "world/explosions/ExplosionManager.h"

PatrollingHazard::PatrollingHazard(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world) {
    cullable = false;
    const auto disc = FixtureBuilder::circle(profile->getDefaultAttributeForKeyAsFloat("radius"));
    setMainBody(BodyBuilder(b2_kinematicBody, position).fixedRotation().fixture(disc).build(world));
    agent->addGoal<FollowPathGoal>(1.0f);
}

Mine::Mine(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : PatrollingHazard(profile, position, serializable, world),
      renderer(addComponent<Components::MineRenderer>(this, profile)) {}

void Mine::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    const b2Fixture* other = otherFixture(contact);
    if (!isActive() || other->IsSensor()) return;

    GameObject* victim = ownerOf(other);
    if (victim) victim->kill(this);
    // Something solid without an owner also sets the mine off, unless it is round. The mine is
    // only marked here because Box2D forbids destroying a body inside a contact callback.
    if (victim || other->GetType() != b2Shape::e_circle) destroyInTheNextTick = true;
}

void Mine::onDestroyed() {
    GameObject::onDestroyed();
    // Exploding here rather than on contact covers a mine that is destroyed in some other way.
    GameObjectManager::getInstance()->getExplosionManager()->explode(getWorldPos());
    // The weak pointer is empty if the renderer has gone first.
    if (renderer) renderer->explode(true);
}

RadialSaw::RadialSaw(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : PatrollingHazard(profile, position, serializable, world) {
    addComponent<Components::RadialSawRenderer>(this, profile);
}

void RadialSaw::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    if (GameObject* victim = otherObject(contact); victim && isActive()) victim->kill(this);
}
