/*
 * Alternates between hanging with physics off and falling with physics on, as told by the falling
 * flag. The timer in fixedUpdate starts a fall, a solid contact ends it, and the next active
 * fixedUpdate lifts the drop back to its place.
 */
#include "enemies/hazards/GreenDrop.h"

#include "core/Profile.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "views/enemies/HazardRenderers.h"

namespace {
constexpr float k_hangDepth = 1.5f;  // radii below the top of its tile
constexpr float k_dripEarshotSquared = 70.0f;
}  // namespace

GreenDrop::GreenDrop(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world), dropTimer(*this, *profile) {
    cullable = false;
    const float radius = profile->getDefaultAttributeForKeyAsFloat("radius");
    // The centre hangs 1.5 radii below the tile's top: with a tile height of 1 and a radius of
    // 0.2, it is 0.7 above position.
    startPos = position + b2Vec2(0.0f, LevelGrid::s_tileEdge.height - k_hangDepth * radius);
    setMainBody(
        BodyBuilder(b2_dynamicBody, startPos).fixedRotation().fixture(FixtureBuilder::circle(radius)).build(world));
    enablePhysics(false);
    addComponent<Components::GreenDropRenderer>(this, profile);
}

void GreenDrop::fixedUpdate(float dt) {
    GameObject::fixedUpdate(dt);
    if (!isActive() || falling) return;
    // An enabled body that isn't falling has just landed. It is moved here because Box2D doesn't
    // allow SetTransform inside a contact callback.
    if (mainBody->IsEnabled()) hangFromCeiling();
    if (!dropTimer.advance(dt)) return;
    falling = true;
    enablePhysics(true);
    mainBody->SetAwake(true);
    sendMessage(MESSAGE_DROP);
}

void GreenDrop::hangFromCeiling() {
    enablePhysics(false);
    mainBody->SetTransform(startPos, 0.0f);
    mainBody->SetLinearVelocity(b2Vec2_zero);
}

void GreenDrop::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    if (!isActive() || !isSolid(contact)) return;
    if (GameObject* victim = otherObject(contact)) victim->hurt(damage, this);
    falling = false;
    sendMessage(MESSAGE_IDLE);
    playProfileSoundNearTarget("greenDropSound", k_dripEarshotSquared);
}
