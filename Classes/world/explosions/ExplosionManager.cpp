/*
 * Turns queued blasts into rays that damage, push and cut. explode stores the request and sounds
 * the alarm, and update later works through the queue, so bodies are not changed in the middle of
 * a physics step. The blast at work is kept in current, which the helpers read for centre, power
 * and ray count. A ray that hits something breakable tries to split it along random lines, and if
 * no cut succeeds it pushes and hurts the target as it would any other. New pieces go to the
 * debris manager and stay in cutFixtures, where the same ray's next cuts can find them.
 */
#include "world/explosions/ExplosionManager.h"

#include <algorithm>

#include "core/GameObjectManager.h"
#include "core/Lights.h"
#include "enemies/alertable/AlertableGameObject.h"
#include "engine/base/Geometry.h"
#include "engine/base/Random.h"
#include "physics/BodyBuilder.h"
#include "physics/BodyQueue.h"
#include "physics/PhysicsFunctions.h"
#include "world/explosions/DebrisManagerObject.h"
#include "world/fluids/Fluid.h"
#include "world/lights/LightGameObject.h"

namespace {
constexpr float k_fullTurn = 2.0f * engine::k_pi;
constexpr float k_maxImpulse = 500.0f;
constexpr int k_cutsPerRay = 4;
constexpr float k_cutReach = 1.1f;  // of the longer half side of the box around what is cut
constexpr float k_splashStrength = 1000.0f;
constexpr LightLook k_flash{.size = 40.0f, .red = 1.0f, .green = 0.25f, .blue = 0.25f};
constexpr float k_flashSeconds = 1.0f;
constexpr float k_sharedFlashSeconds = 0.25f;
constexpr float k_sharedFlashDistance = 1.5f;

// Rays pass through sensors and inactive objects. A fixture without an owner, such as plain
// ground, does stop them.
bool stopsBlast(b2Fixture* fixture) {
    const GameObject* object = ownerOf(fixture);
    return !fixture->IsSensor() && (!object || object->isActive());
}

// Polygons alone qualify, because splitObj casts the shape to b2PolygonShape without a further
// check.
bool isBreakable(b2Fixture* fixture) {
    const GameObject* object = ownerOf(fixture);
    return fixture->GetBody()->GetType() == b2_dynamicBody && fixture->GetType() == b2Shape::e_polygon &&
           (!object || object->splittable);
}

// Box2D reports no hit for a ray that starts inside a polygon, so the start must lie outside for a
// point to be found.
std::optional<b2Vec2> firstPointOn(const b2Fixture* fixture, const b2Vec2& from, const b2Vec2& to) {
    b2RayCastOutput hit;
    if (!fixture->RayCast(&hit, {from, to, 1.0f}, 0)) return std::nullopt;
    return from + hit.fraction * (to - from);
}
}

void ExplosionManager::explode(const b2Vec2& position, float radius, float power, int rays, bool implode) {
    queue.push_back({position, radius, power, rays, implode});
    GameObject::sendMessageToObjectsInRange<AlertableGameObject>(nullptr, position, world, radius, MESSAGE_ALARM);
}

void ExplosionManager::update() {
    // The queue is looked at again after each blast, so one that is set off by another's damage
    // goes off in the same call. The entry is copied before the pop, which destroys the original.
    while (!queue.empty()) {
        const ExplosionStruct next = queue.front();
        queue.pop_front();
        explodeAux(next);
    }
}

void ExplosionManager::explodeAux(const ExplosionStruct& explosion) {
    current = explosion;
    for (int i = 0; i < current.rays; ++i) {
        // With 32 rays, they stand 11.25 degrees apart.
        castBlastRay(directionOf(k_fullTurn * static_cast<float>(i) / static_cast<float>(current.rays)));
    }
    exploding = true;
    flash();
}

void ExplosionManager::flash() {
    // A laser blasts in every frame, and sixty lights on one spot look no different from a few.
    const bool alreadyLit = lastFlash && lastFlash->time < k_sharedFlashSeconds &&
                            b2Distance(lastFlash->getWorldPos(), current.position) < k_sharedFlashDistance;
    if (!alreadyLit) lastFlash = createLightFlash(current.position, k_flash, k_flashSeconds);
}

void ExplosionManager::castBlastRay(const b2Vec2& direction) {
    const auto hit = rayCastClosest(world, current.position, current.position + current.radius * direction, stopsBlast);
    // After a successful cut the hit fixture may no longer exist, so nothing below may touch it.
    // The pieces have had their push and the owner its damage within the cut.
    if (!hit || (isBreakable(hit->fixture) && cutUp(*hit))) return;

    push(hit->fixture->GetBody(), hit->point);
    GameObject* object = ownerOf(hit->fixture);
    if (!object) return;
    if (auto* fluid = dynamic_cast<Fluid*>(object)) fluid->splash(hit->point, k_splashStrength);
    hurt(object);
}

bool ExplosionManager::cutUp(const RayHit& hit) {
    const b2AABB box = fixtureBox(hit.fixture);
    // The extents are half sizes: a box of 2 by 1 m gives 1.1 * 1 = 1.1 m to each side of its
    // centre.
    const float reach = k_cutReach * std::max(box.GetExtents().x, box.GetExtents().y);
    cutFixtures = {hit.fixture};
    bool wasCut = false;
    for (int i = 0; i < k_cutsPerRay; ++i) {
        const b2Vec2 halfLine = reach * directionOf(engine::random::range(0.0f, k_fullTurn));
        // The operator |= does not short-circuit, so the later cuts run even after a success. Each
        // splits one fixture at most, so four cuts leave up to five pieces.
        wasCut |= cutAlong(box.GetCenter() + halfLine, box.GetCenter() - halfLine, hit.point);
    }
    return wasCut;
}

bool ExplosionManager::cutAlong(const b2Vec2& from, const b2Vec2& to, const b2Vec2& hitPoint) {
    for (b2Fixture* fixture : cutFixtures) {
        const auto entry = firstPointOn(fixture, from, to);
        // A cast finds just the near side, so a second one from the far end finds where the line
        // leaves. The loop must end with the split, which changes cutFixtures.
        const auto exit = firstPointOn(fixture, to, from);
        if (entry && exit) return splitObj(fixture, *entry, *exit, hitPoint);
    }
    return false;
}

bool ExplosionManager::splitObj(b2Fixture* fixture, const b2Vec2& entry, const b2Vec2& exit, const b2Vec2& hitPoint) {
    const b2Body* body = fixture->GetBody();
    const auto halves = PolygonCut::splitFixture(*static_cast<const b2PolygonShape*>(fixture->GetShape()),
                                                 body->GetLocalPoint(entry), body->GetLocalPoint(exit));
    if (!halves) return false;
    // Both halves are built before the source goes, since createPiece copies its material, motion
    // and look.
    for (const PolygonCut::Outline& half : *halves) push(createPiece(fixture, half), hitPoint);
    removeCutFixture(fixture);
    return true;
}

b2Body* ExplosionManager::createPiece(b2Fixture* source, const PolygonCut::Outline& outline) {
    b2Body* whole = source->GetBody();
    // The outline is in the local coordinates of the old body. The same position and angle
    // therefore put the piece exactly where it was before the cut.
    b2Body* piece = BodyBuilder(b2_dynamicBody, whole->GetPosition(), whole->GetAngle())
                        .fixture(FixtureBuilder::polygon(outline)
                                     .density(source->GetDensity())
                                     .friction(source->GetFriction())
                                     .restitution(source->GetRestitution()))
                        .build(world);
    piece->SetLinearVelocity(whole->GetLinearVelocity());
    piece->SetAngularVelocity(whole->GetAngularVelocity());
    if (b2Fixture* fixture = piece->GetFixtureList()) cutFixtures.push_back(fixture);
    GameObjectManager::getInstance()->addDebris(piece, whole);
    return piece;
}

void ExplosionManager::removeCutFixture(b2Fixture* fixture) {
    std::erase(cutFixtures, fixture);
    GameObjectManager* manager = GameObjectManager::getInstance();
    b2Body* body = fixture->GetBody();
    GameObject* object = ownerOf(body);
    if (!object) {
        // An ownerless body loses just this fixture, and goes itself once it has none left.
        BodyQueue::destroyFixture(fixture);
        if (!body->GetFixtureList()) manager->destroyBody(body, false);
        return;
    }

    hurt(object);
    // The debris manager owns many pieces and must outlive them, so only the one body goes.
    // Another owner is removed as a whole.
    if (object == manager->debrisManager) {
        manager->destroyBody(body, true);
    } else {
        manager->removeGameObject(object);
    }
}

void ExplosionManager::push(b2Body* body, const b2Vec2& point) const {
    // The impulse is shared among the rays, unlike the damage in hurt. The default 25 over 32 rays
    // gives about 0.78 at 1 m and 0.2 at 2 m.
    applyBlastImpulse(body, current.position, point, current.power / static_cast<float>(current.rays), current.implode);
}

void ExplosionManager::hurt(GameObject* object) const {
    // Measured to the object's position, not to the point hit, and dealt anew by each ray that
    // reaches it. Power 25 does 6.25 at 2 m. At no distance the plain power stands in for a
    // division by zero.
    const float distance = b2Distance(object->getWorldPos(), current.position);
    object->hurt(distance < b2_epsilon ? current.power : current.power / (distance * distance), nullptr);
}

void ExplosionManager::applyBlastImpulse(b2Body* body, const b2Vec2& centre, const b2Vec2& point, float power,
                                         bool implode) {
    b2Vec2 direction = point - centre;
    const float distance = direction.Normalize();
    // Without a distance there is no direction to push in, and the division below would fail.
    if (distance < b2_epsilon) return;
    const float magnitude = std::min(power / (distance * distance), k_maxImpulse);
    // Applied at the point hit, so a blow off the centre of mass also spins the body.
    body->ApplyLinearImpulse((implode ? -magnitude : magnitude) * direction, point, true);
}
