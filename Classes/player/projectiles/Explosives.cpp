/*
 * Gives projectiles a blast at their end, whichever way they reach it: a contact, a burnt-down
 * fuse or a hit from outside all arrive in Explosive::hurt. The subclasses differ in body, flight
 * and blast power. Rockets also speed up in each frame, and the player's own rocket filters him
 * out both as something it touches and as an attacker.
 */
#include "player/projectiles/Explosives.h"

#include "core/GameObjectManager.h"
#include "graphics/effects/Effects.h"
#include "physics/BodyBuilder.h"
#include "physics/PhysicsFunctions.h"
#include "player/Character.h"
#include "views/SpriteRenderer.h"
#include "views/projectiles/ProjectileRenderers.h"
#include "world/explosions/ExplosionManager.h"

namespace {
constexpr float k_blastRadius = 3.0f;
constexpr float k_blastPower = 25.0f;
constexpr float k_playerRocketBlastPower = 15.0f;
constexpr int k_blastRays = 32;
constexpr float k_bombDamping = 5.0f;
constexpr float k_fuseSeconds = 2.0f;
constexpr float k_rocketBoost = 1.1f;  // each frame
constexpr float k_rocketTopSpeed = 8.0f;

bool isPlayer(const GameObject* object) {
    // The first test matters while there is no player: a wall, whose object is null, would
    // otherwise pass for him.
    return object && object == GameObjectManager::getInstance()->player;
}
}

bool Explosive::hurt(float amount, GameObject* attacker) {
    // A refused hit stops here, so one flight makes one blast.
    if (!hurtOnce(amount, attacker)) return false;
    ExplosionManager* explosions = GameObjectManager::getInstance()->getExplosionManager();
    explosions->explode(getWorldPos(), k_blastRadius, getBlastPower(), k_blastRays, false);
    createBigExplosion(getWorldPos());
    return true;
}

float Explosive::getBlastPower() const {
    return k_blastPower;
}

BombBullet::BombBullet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Explosive(profile, position, serializable, world) {
    cullable = false;
    // Damping of 5 caps the fall at gravity / 5: with a pull of 10 it would sink at no more than 2
    // metres a second.
    setMainBody(BodyBuilder(b2_dynamicBody, position).linearDamping(k_bombDamping).build(world));
    FixtureBuilder::circle(radius).filter(FILTER_BULLET).addTo(mainBody);
    addComponent<Components::SpriteRenderer>(this, profile, 1);
}

GrenadeBullet::GrenadeBullet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Explosive(profile, position, serializable, world) {
    setMainBody(BodyBuilder(b2_dynamicBody, position).fixture(bouncingBall(radius)).build(world));
    addComponent<Components::SpriteRenderer>(this, profile, 1);
}

void GrenadeBullet::fly(float) {
    // Ammo::reset sets the time to zero, so the fuse burns from the launch. Should this run again
    // before the grenade is disabled, hurtOnce refuses the repeat.
    if (time > k_fuseSeconds) spend();
}

// Called from the constructors of the concrete rockets, which pass only their shape, once Ammo has
// read the radius.
void Rocket::build(const Profile* profile, const FixtureBuilder& shape) {
    createShotBody(shape);
    addComponent<Components::NukeRenderer>(this, profile);
    attachGlow();
}

void Rocket::fly(float) {
    // Multiplies the present speed, so a rocket at rest stays at rest and needs its launch
    // impulse. From 4 metres a second it gets to 4.4, then 4.84, and meets the limit of 8 in the
    // eighth frame. The growth goes by frames, not by dt.
    const b2Vec2 boosted = k_rocketBoost * getLinearVelocity();
    mainBody->SetLinearVelocity(boosted.Length() > k_rocketTopSpeed ? k_rocketTopSpeed * normalized(boosted) : boosted);
}

MegaNukeBullet::MegaNukeBullet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Rocket(profile, position, serializable, world) {
    build(profile, FixtureBuilder::box(2.0f * radius, radius));
}

NukeBullet::NukeBullet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Rocket(profile, position, serializable, world) {
    build(profile, FixtureBuilder::circle(radius));
}

void NukeBullet::BeginContact(b2Contact* contact) {
    // Skips the whole contact, as the base class would both hurt the player and spend the rocket.
    if (!isPlayer(otherObject(contact))) Rocket::BeginContact(contact);
}

bool NukeBullet::hurt(float amount, GameObject* attacker) {
    // The rocket's own end still works, because spend passes a null attacker, which is not the
    // player.
    return !isPlayer(attacker) && Rocket::hurt(amount, attacker);
}

float NukeBullet::getBlastPower() const {
    return k_playerRocketBlastPower;
}
