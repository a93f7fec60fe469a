/*
 * Fires three bullets from a static body whenever its repeat timer falls due. The constructor
 * turns the body to suit the surface, and shoot() derives muzzles and directions from that pose,
 * so one barrel table serves both ways up.
 */
#include "enemies/turrets/TripleCannon.h"

#include "core/Profile.h"
#include "core/Units.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "physics/PhysicsFunctions.h"
#include "player/projectiles/Ammo.h"
#include "views/SpriteRenderer.h"
#include "views/enemies/EnemyDepths.h"

namespace {
constexpr float k_widthShare = 0.9f;  // of its tile
constexpr float k_shotImpulse = 0.02f;

/// In the cannon's own frame.
struct Barrel {
    b2Vec2 muzzle;
    float degrees;
};
const Barrel k_barrels[] = {{{0.7f, 0.0f}, 27.0f}, {{0.0f, 0.25f}, 90.0f}, {{-0.7f, 0.0f}, 153.0f}};

// 45 and 90 give 0, and 120 gives 180. Angles above 180 pass unchanged.
float snapToFloorOrCeiling(float degrees) {
    return degrees <= 90.0f ? 0.0f : std::max(degrees, 180.0f);
}
}  // namespace

TripleCannon::TripleCannon(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Enemy(profile, position, serializable, world), shotTimer(*this, *profile) {
    explodesWhenDestroyed = true;
    angle = toRadians(snapToFloorOrCeiling(profile->getDefaultAttributeForKeyAsFloat("angle")));
    const engine::Size edge = LevelGrid::s_tileEdge;
    // The offset is in the body's frame: it points down on a floor and, after a half turn, up on a
    // ceiling.
    const auto shape =
        FixtureBuilder::box(k_widthShare * edge.width, edge.height / 2, {0.0f, -edge.height / 2}).filter(FILTER_TURRET);
    setMainBody(BodyBuilder(b2_staticBody, position, angle).fixedRotation().fixture(shape).build(world));
    addComponent<Components::SpriteRenderer>(this, profile, k_walkerZ)->playFirstAnimation(profile);
}

void TripleCannon::fixedUpdate(float dt) {
    GameObject::fixedUpdate(dt);
    // The timer runs on while the cannon is inactive, and a shot that falls due then is dropped.
    if (shotTimer.advance(dt)) shoot();
}

void TripleCannon::shoot() {
    if (!isActive()) return;
    for (const Barrel& barrel : k_barrels) {
        Ammo* bullet = takeProjectile("Bullet");
        // Bullets already launched in this volley fly on.
        if (!bullet) return;
        // True for the first barrel alone, so the fire shows once per volley and not at all
        // without a bullet.
        if (&barrel == k_barrels) showCannonFire();
        // On a ceiling the 27 degree barrel points to 180 + 27 = 207 degrees, down and to the
        // left.
        const b2Vec2 direction = directionOf(getWorldAngle() + toRadians(barrel.degrees));
        bullet->launch(mainBody->GetWorldPoint(barrel.muzzle), k_shotImpulse * direction);
    }
}
