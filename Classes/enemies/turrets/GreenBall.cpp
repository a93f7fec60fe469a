/*
 * Spits a projectile whenever its repeat timer falls due and, half a second later, sends the
 * message that ends the spitting. fixedUpdate() drives both clocks, and shoot() starts the second
 * one.
 */
#include "enemies/turrets/GreenBall.h"

#include "core/Profile.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "player/projectiles/Ammo.h"
#include "views/enemies/TurretRenderers.h"

namespace {
constexpr float k_mouthOffset = 0.7f;  // metres
constexpr float k_spitImpulse = 0.01f;
constexpr float k_spitSeconds = 0.5f;
}  // namespace

GreenBall::GreenBall(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Enemy(profile, position, serializable, world), shotTimer(*this, *profile) {
    readFacing(profile);
    const float radius = profile->getDefaultAttributeForKeyAsFloat("radius");
    // Puts the lowest point of the circle at position.y minus the tile edge height, whatever the
    // radius: with y 5, height 1 and radius 0.4 the centre is at 4.6 - 0.2 = 4.4.
    const b2Vec2 restingOnFloor(position.x, position.y - LevelGrid::s_tileEdge.height + radius);
    const auto shape = FixtureBuilder::circle(radius).filter(FILTER_TURRET);
    setMainBody(BodyBuilder(b2_staticBody, restingOnFloor).fixedRotation().fixture(shape).build(world));
    addComponent<Components::GreenBallRenderer>(this, profile);
}

void GreenBall::fixedUpdate(float dt) {
    if (calmDownTime > 0.0f) {
        // Runs before the shot, so a fresh spit keeps its full half second. A new spit within that
        // time starts the count again.
        calmDownTime -= dt;
        if (calmDownTime <= 0.0f) idle();
    }
    GameObject::fixedUpdate(dt);
    if (shotTimer.advance(dt)) shoot();
}

void GreenBall::shoot() {
    Ammo* mucus = isActive() ? takeProjectile("MucusBullet") : nullptr;
    if (!mucus) return;
    const b2Vec2 direction(getFacing(), 0.0f);
    mucus->launch(getWorldPos() + k_mouthOffset * direction, k_spitImpulse * direction);
    sendMessage(MESSAGE_SHOOT);
    calmDownTime = k_spitSeconds;
}
