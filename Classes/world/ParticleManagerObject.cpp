/*
 * Runs the level's loose effects from fixed stores: two liquids and a ring of cartridge bodies.
 * Requests for blood and water wait in optionals until update() turns them into drops, which
 * fixedUpdate() then moves. Drops of blood report their contacts to the callbacks here, which draw
 * the stains. Cartridges are never created during play: bodies made in the constructor are thrown,
 * aged, switched off and thrown again.
 */
#include "world/ParticleManagerObject.h"

#include <algorithm>

#include "core/GameObjectManager.h"
#include "core/Units.h"
#include "engine/base/Random.h"
#include "graphics/effects/Effects.h"
#include "level/LevelGrid.h"
#include "level/TerrainManager.h"
#include "physics/BodyBuilder.h"
#include "physics/BodyQueue.h"
#include "physics/PhysicsFunctions.h"
#include "views/BulletClipsRenderer.h"

using engine::random::range;

namespace {
struct Burst {
    int drops;
    float lifetime;
};
// Each liquid's limit has room for three full bursts: 3 x 10 drops of blood, 3 x 100 of water.
constexpr Burst k_bloodBurst{10, 3.0f};
constexpr Burst k_waterBurst{100, 30.0f};
constexpr float k_bloodViscosity = 0.05f;
constexpr float k_maxSidewaysSpeed = 2.5f;
constexpr float k_maxUpwardSpeed = 8.0f;

constexpr float k_clipLifetime = 30.0f;
constexpr float k_minStainSpeed = 1.0f;
constexpr float k_maxTileStainSlant = 18.0f;  // degrees off an axis
constexpr float k_quarterTurn = 90.0f;

void emit(LiquidSystem& liquid, std::optional<b2Vec2>& request, const Burst& burst,
          ParticleContactCallbacksInterface* callbacks) {
    if (!request) return;
    for (int i = 0; i < burst.drops; ++i) {
        const b2Vec2 velocity{range(-k_maxSidewaysSpeed, k_maxSidewaysSpeed), range(0.0f, k_maxUpwardSpeed)};
        liquid.createParticle(*request, velocity, burst.lifetime, callbacks);
    }
    // Clearing the request makes it good for one burst, or each later frame would splash again.
    request.reset();
}

/// A stain on the grid covers one whole tile, from one of its four sides.
void stainTile(const b2Vec2& point, float rotation) {
    // Rounds to the nearest side: 100 degrees gives 90, which is 10 off and is accepted. 115 also
    // gives 90, but is 25 off and leaves no stain.
    const float side = std::round(rotation / k_quarterTurn) * k_quarterTurn;
    if (std::abs(rotation - side) >= k_maxTileStainSlant) return;
    const LevelNode* cell = GameObjectManager::getInstance()->getLevelGrid()->getNodeFromPosition(point);
    if (cell && cell->blocked) drawBloodSplatterAnimation({cell->x, cell->y}, std::fmod(side, 360.0f));
}
}

void BloodParticleContactCallbacksInterface::BeginParticleContact(LiquidSystem* system, LiquidContact* contact) {
    // The part of the velocity along the normal is the speed of impact, so a drop that slides
    // along a wall leaves nothing, however fast it is.
    if (b2Dot(contact->normal, contact->velocity) < k_minStainSpeed) return;
    // Moves the point along the normal, into what was hit, so that the lookup in stainTile() finds
    // the cell of the wall and not the open one in front of it.
    const b2Vec2 point = contact->position + (LevelGrid::s_tileEdge.width + system->getRadius()) * contact->normal;
    const float rotation = 3.0f * k_quarterTurn + toNodeRotation(angleOf(contact->normal));
    const std::vector<b2Body*>& terrain = TerrainManager::getInstance()->getTerrainBodies();
    // Terrain bodies are stained at the very point and at any angle. Other geometry is taken to be
    // tiles.
    if (std::ranges::find(terrain, contact->body) != terrain.end()) {
        drawBloodSplatterAnimation(point, std::fmod(rotation, 360.0f));
    } else {
        stainTile(point, rotation);
    }
}

ParticleManagerObject::ParticleManagerObject(const Profile* profile, const b2Vec2& position, bool serializable,
                                             b2World* world)
    : GameObject(profile, position, serializable, world),
      bloodSystem(world, {.maxCount = k_maxBloodDrops, .viscosity = k_bloodViscosity, .filter = &contactTracker}),
      waterSystem(world, {.maxCount = k_maxWaterDrops}) {
    cullable = false;
    const FixtureBuilder casing =
        FixtureBuilder::box(0.07f, 0.125f).restitution(0.5f).density(0.5f).filter(CATEGORY_DEFAULT, MASK_TERRAIN_ONLY);
    for (b2Body*& clip : clipBodies) {
        clip = BodyBuilder(b2_dynamicBody).fixture(casing).build(world);
        addSecondaryBody(clip);
        clip->SetEnabled(false);
    }
    // A full age marks a clip as spent, so none counts as flying before its first throw.
    clipAges.fill(k_clipLifetime);
    addComponent<Components::BulletClipsRenderer>(this);
}

void ParticleManagerObject::createBulletClip(const b2Vec2& point) {
    b2Body* clip = clipBodies[nextClip];
    clipAges[nextClip] = 0.0f;
    // Wraps round after the last clip: the eleventh throw takes the first body again, even if it
    // is still in flight.
    nextClip = (nextClip + 1) % k_clipCount;
    // Box2D does not let a body be moved or enabled in the middle of a step, and this may be
    // called from a contact, so the change goes through the queue. The point is copied, as the
    // caller's may be gone by then.
    BodyQueue::run(clip, [clip, point] {
        clip->SetTransform(point, 0.0f);
        clip->SetLinearVelocity({range(-k_maxSidewaysSpeed, k_maxSidewaysSpeed), range(3.0f, 5.0f)});
        clip->SetAngularVelocity(range(10.0f, 30.0f));
        clip->SetEnabled(true);
    });
}

void ParticleManagerObject::fixedUpdate(float dt) {
    GameObject::fixedUpdate(dt);
    bloodSystem.step(dt);
    waterSystem.step(dt);
}

void ParticleManagerObject::update(float dt) {
    // While the object is inactive, requests stay posted and are carried out once it is active
    // again. The clips below age regardless.
    if (isActive()) {
        emit(bloodSystem, bloodPoint, k_bloodBurst, &bloodCallbacks);
        // Water gets no callbacks, and so leaves no stains.
        emit(waterSystem, splashPoint, k_waterBurst, nullptr);
    }
    for (int i = 0; i < k_clipCount; ++i) {
        // createBulletClip() sets the age back to 0, which keeps the thrown clip enabled for the
        // next 30 seconds.
        if (clipAges[i] < k_clipLifetime) {
            clipAges[i] += dt;
        } else {
            BodyQueue::setEnabled(clipBodies[i], false);
        }
    }
}
