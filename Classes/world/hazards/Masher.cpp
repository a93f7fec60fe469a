/*
 * Runs a crusher through waiting, descending and retracting, all on one number, extension, from
 * which setExtension resizes the fixture. fixedUpdate picks the phase from timer and retracting. A
 * descent ends at full extension or, through PreSolve, as soon as the target is crushed.
 */
#include "world/hazards/Masher.h"

#include <algorithm>

#include "core/GameObjectManager.h"
#include "core/GraphicsManager.h"
#include "core/Profile.h"
#include "physics/BodyBuilder.h"
#include "views/world/MasherRenderer.h"

namespace {
constexpr float k_retractRate = 0.1f;  // of the speed of its descent
constexpr float k_thudRangeSquared = 50.0f;
constexpr float k_shakeSeconds = 1.0f;
constexpr float k_minCrushingNormal = 0.5f;
}  // namespace

Masher::Masher(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world),
      area(profile->getSize()),
      delay(profile->getDefaultAttributeForKeyAsFloat("delay")),
      timer(profile->getDefaultAttributeForKeyAsFloat("initialTime")) {
    cullable = false;
    Bind("attrib_initialTime", &timer);
    // The position is the centre of the area, but the body sits at the middle of its top edge,
    // from which the face grows downwards.
    const b2Vec2 top(position.x, position.y + area.y / 2);
    setMainBody(BodyBuilder(b2_staticBody, top).fixture(FixtureBuilder::box(area)).build(world));
    setExtension(k_minExtension);
    addComponent<Components::MasherRenderer>(this, profile);
}

void Masher::setExtension(float value) {
    extension = std::clamp(value, k_minExtension, 1.0f);
    const b2Vec2 half = 0.5f * getFaceSize();
    // With an area 2 by 4 and extension 0.1 the box is 2 by 0.4; its centre, 0.2 below the body,
    // keeps the top edge in place.
    resizeBox(getMainFixture(), half.x, half.y, {0.0f, -half.y});
    wakeOverlapping(mainBody);
}

void Masher::fixedUpdate(float dt) {
    GameObject::fixedUpdate(dt);
    if (!isActive()) return;
    if (timer < delay) {
        timer += dt;
    } else if (retracting) {
        contract(dt);
    } else {
        expand(dt);
    }
}

void Masher::expand(float dt) {
    if (extension < 1.0f) {
        setExtension(extension + dt * speed);
        return;
    }
    thud();
    retracting = true;
}

void Masher::contract(float dt) {
    if (extension > k_minExtension) {
        // At speed 2 the descent from 0.1 to 1 takes 0.45 s and the way back 4.5 s.
        setExtension(extension - k_retractRate * speed * dt);
        return;
    }
    retracting = false;
    timer = 0.0f;
}

void Masher::thud() {
    const GameObject* target = getEnemyTarget();
    if (!target || b2DistanceSquared(target->getWorldPos(), getWorldPos()) >= k_thudRangeSquared) return;
    GraphicsManager::getInstance()->shake(k_shakeSeconds);
    playProfileSound("MasherSound");
}

void Masher::PreSolve(b2Contact* contact, const b2Manifold*) {
    GameObject* target = touchesEnemyTarget(contact);
    // A normal with y above 0.5 lies within 60 degrees of straight up, so contacts from the side
    // are left as they are.
    if (!isActive() || !target || contactNormal(contact).y <= k_minCrushingNormal) return;
    if (extension > k_minExtension && !retracting) {
        target->kill(this);
        retracting = true;
    }
    // Box2D enables a contact again at each step, so this has to be repeated in every PreSolve.
    contact->SetEnabled(false);  // the face never pushes him into the floor
}
