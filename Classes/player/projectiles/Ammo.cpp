/*
 * Takes a reused projectile from launch through its flight to its impact and out of play again. A
 * contact with an obstacle strikes the other side first and then spends the projectile, which runs
 * its own virtual hurt, where subclasses show their impact behind hurtOnce. In each frame, update
 * places the body, checks whether the surroundings are still active, and only then lets the
 * subclass fly.
 */
#include "player/projectiles/Ammo.h"

#include "core/GameObjectManager.h"
#include "core/Profile.h"
#include "engine/base/Random.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "player/Character.h"
#include "world/lights/LightGameObject.h"

namespace {
constexpr float k_shotDensity = 0.1f;
constexpr float k_ballDensity = 0.5f;
constexpr float k_ballRestitution = 0.5f;
constexpr float k_minPush = 50.0f;  // newtons for each metre between the centres
constexpr float k_maxPush = 200.0f;
// The root of 700 is a distance of about 26 metres.
constexpr float k_lostDistanceSquared = 700.0f;
}

Ammo::Ammo(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world),
      radius(profile->getDefaultAttributeForKeyAsFloat("radius")),
      hitSound(getSound("hit")),
      killObjects(profile->getDefaultAttributeForKeyAsBool("killObjects")) {}

// The builder comes by value, so setting density and filter leaves the caller's copy alone.
void Ammo::createShotBody(FixtureBuilder shape, float gravityScale) {
    shape.density(k_shotDensity).filter(FILTER_BULLET);
    setMainBody(
        BodyBuilder(b2_dynamicBody, localPos).fixedRotation().gravityScale(gravityScale).fixture(shape).build(world));
}

FixtureBuilder Ammo::bouncingBall(float ballRadius) const {
    return FixtureBuilder::circle(ballRadius)
        .density(k_ballDensity)
        .restitution(k_ballRestitution)
        .filter(FILTER_BULLET);
}

void Ammo::attachGlow(const LightLook& look) {
    if (LightGameObject* light = createSteadyLight(look)) light->attachTo(this, &b2Vec2_zero, 0.0f);
}

void Ammo::reset() {
    // One that ended in this very frame is still enabled: its contacts and its view must start afresh all the same.
    setEnable(false);
    setEnable(true);
    // The body keeps the speed of its last flight, and the impulse of the next launch would be
    // added to it.
    mainBody->SetLinearVelocity(b2Vec2_zero);
    mainBody->SetAngularVelocity(0.0f);
    deadFlag = false;
    time = 0.0f;
    life = maxLife;
}

// The reset must come first, as it stops the body and would wipe out the impulse. The impulse is
// divided by the mass, so a denser or larger projectile leaves more slowly for the same value.
void Ammo::launch(const b2Vec2& position, const b2Vec2& impulse) {
    reset();
    setLocalPos(position, true);
    mainBody->ApplyLinearImpulseToCenter(impulse, true);
}

void Ammo::update(float dt) {
    applyPendingTransform();
    if (isActive()) followActiveArea();
    // Asked again because followActiveArea may just have disabled it.
    if (isActive()) fly(dt);
}

void Ammo::followActiveArea() {
    const GameObjectManager* manager = GameObjectManager::getInstance();
    // Over a chunk, only the chunk's state counts. The distance to the player decides where there
    // is no chunk, and without a player the projectile flies on there.
    if (const LevelChunk* under = manager->getLevelGrid()->getChunkFromPosition(getWorldPos())) {
        under->isActive() ? updateLevelNodes() : setEnable(false);
    } else if (manager->player &&
               b2DistanceSquared(getWorldPos(), manager->player->getWorldPos()) > k_lostDistanceSquared) {
        setEnable(false);
    }
}

void Ammo::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    if (!isActive() || !isObstacle(contact)) return;
    const bool givesWay = strike(otherObject(contact));
    spend();
    // Comes last and depends on the strike: an object that refused the damage is not pushed.
    if (givesWay) pushAside(contact);
}

bool Ammo::isObstacle(b2Contact* contact) const {
    return isSolid(contact) && (otherObject(contact) || otherFixture(contact)->GetType() != b2Shape::e_circle);
}

bool Ammo::strike(GameObject* other) {
    // Plain world geometry has no object to hurt and counts as giving way.
    if (!other) return true;
    if (!killObjects) return other->hurt(damage, this);
    other->kill(this);
    return true;
}

void Ammo::pushAside(b2Contact* contact) const {
    b2Body* other = otherFixture(contact)->GetBody();
    // The force grows with the distance between the centres: at 0.5 metres it is 25 to 100
    // newtons. Box2D ignores it for static bodies.
    other->ApplyForceToCenter(engine::random::range(k_minPush, k_maxPush) * (other->GetPosition() - getWorldPos()),
                              true);
}

void Ammo::spend() {
    // The flag must go up after the hurt: hurtOnce refuses once it is set, and the impact would be
    // lost.
    hurt(damage, nullptr);
    deactiveInTheNextTick = true;
}

bool Ammo::hurtOnce(float amount, GameObject* attacker) {
    // Several contacts can arrive in one physics step; this keeps the second from setting off
    // another impact.
    if (deadFlag || deactiveInTheNextTick) return false;
    const bool taken = GameObject::hurt(amount, attacker);
    deactiveInTheNextTick = true;
    return taken;
}
