/*
 * Runs a body of fluid from contacts and two updates. BeginContact and EndContact keep
 * bodiesInside, a list of dynamic bodies with the number of their touching fixtures, and
 * fixedUpdate passes each of them to Buoyancy and informs its owner. A change of level is started
 * by changeHeight and carried on by update, which reaches setRect through moveSurfaceTo. There the
 * box, the surface level and the buoyancy offset are changed together, and they must stay in step.
 */
#include "world/fluids/Fluid.h"

#include <algorithm>
#include <cmath>

#include "core/Profile.h"
#include "core/Sound.h"
#include "physics/BodyBuilder.h"
#include "views/fluids/FluidRenderer.h"

namespace {
constexpr float k_minHeight = 0.05f;  // metres
constexpr float k_addedDamping = 0.5f;
constexpr float k_splashPerMomentum = 5.0f;
}  // namespace

Fluid::Fluid(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world) {
    buoyancy.world = world;
    buoyancy.density = profile->getDefaultAttributeForKeyAsFloat("density");
    buoyancy.linearDrag = profile->getDefaultAttributeForKeyAsFloat("linearDrag");
    buoyancy.maxDrag = profile->getDefaultAttributeForKeyAsFloat("maxDrag");
    buoyancy.angularDrag = profile->getDefaultAttributeForKeyAsFloat("angularDrag");
    buoyancy.lift = profile->getDefaultAttributeForKeyAsFloat("lift");
    buoyancy.maxLift = profile->getDefaultAttributeForKeyAsFloat("maxLift");
    Bind("attrib_size", &size);
    Bind("attrib_targetDesiredHeight", &targetDesiredHeight);

    setRect(position, profile->getSize());
    // Starts at the present surface, so that onGameSerializationFinished leaves the level alone
    // unless another target was set or loaded.
    targetDesiredHeight = surfaceY;
    renderer = addComponent<Components::FluidRenderer>(this, !isLava());
}

void Fluid::setRect(const b2Vec2& centre, const b2Vec2& newSize) {
    size = newSize;
    // A centre at 2 m and a height of 4 m put the surface at 4 m.
    surfaceY = buoyancy.offset = centre.y + size.y / 2;
    createTrigger();
    setLocalPos(centre, true);
    // Buoyancy skips sleeping bodies, so those at rest must wake to feel the new level.
    wakeOverlapping(mainBody);
}

// The box is solid, since only solid contacts tell where a body comes in. It is resized in place: with a new fixture,
// everything inside would leave and come in again.
void Fluid::createTrigger() {
    if (mainBody) {
        resizeBox(getMainFixture(), size.x / 2, size.y / 2);
        return;
    }
    setMainBody(BodyBuilder(b2_staticBody, getWorldPos()).fixture(FixtureBuilder::box(size)).build(world));
}

void Fluid::moveSurfaceTo(float level) {
    const b2Vec2 centre = getWorldPos();
    const float bottom = centre.y - size.y / 2;
    // A level at or below the bottom leaves a thin film, as a box needs some height. With the
    // bottom at 0, level 3 gives height 3 and centre 1.5.
    const float height = std::max(level - bottom, k_minHeight);
    setRect({centre.x, bottom + height / 2}, {size.x, height});
}

void Fluid::changeHeight(float targetLevel, float duration) {
    targetDesiredHeight = targetLevel;
    // Starts from the surface as it is now, so a new call in the middle of a change carries on
    // without a jump.
    changeStartLevel = surfaceY;
    changeStartTime = time;
    changeDuration = duration;
}

void Fluid::splash(const b2Vec2& point, float strength) {
    renderer->makeSplash(point, strength);
}

void Fluid::forgetBody(const b2Body* body) {
    // The list holds bare pointers, and fixedUpdate would go on using a destroyed body. The owner
    // is not told, and the damping stays.
    std::erase_if(bodiesInside, [body](const Immersion& immersion) { return immersion.body == body; });
}

void Fluid::fixedUpdate(float dt) {
    GameObject::fixedUpdate(dt);
    if (!isActive()) return;

    // From the back, so that a body which leaves on being told upsets nothing.
    for (std::size_t i = bodiesInside.size(); i > 0; i = std::min(i - 1, bodiesInside.size())) {
        b2Body* body = bodiesInside[i - 1].body;
        // Comes before the owner check, so that bodies without an owner float too.
        buoyancy.Step(body);
        GameObject* object = ownerOf(body);
        if (!object) continue;
        if (isLava()) object->kill(this);
        object->underwater(this);
    }
}

// The base's update would put the fluid to sleep with the chunk at its centre, which may be far from its shore.
void Fluid::update(float) {
    applyPendingTransform();
    if (!isActive() || changeDuration <= 0.0f) return;
    const float progress = std::min((time - changeStartTime) / changeDuration, 1.0f);
    // Marks the change as over. At progress 1 std::lerp returns the target exactly, so the surface
    // does not stop short.
    if (progress == 1.0f) changeDuration = 0.0f;
    moveSurfaceTo(std::lerp(changeStartLevel, targetDesiredHeight, progress));
}

void Fluid::onGameSerializationFinished(int token) {
    GameObject::onGameSerializationFinished(token);
    // The target is bound but the course of a change is not, so the surface goes straight to its
    // final level.
    if (!destroyInTheNextTick) moveSurfaceTo(targetDesiredHeight);
}

b2Body* Fluid::swimmerOf(b2Contact* contact) const {
    b2Body* body = otherFixture(contact)->GetBody();
    return isSolid(contact) && body->GetType() == b2_dynamicBody ? body : nullptr;
}

std::vector<Fluid::Immersion>::iterator Fluid::findImmersion(const b2Body* body) {
    return std::ranges::find(bodiesInside, body, &Immersion::body);
}

void Fluid::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    b2Body* body = swimmerOf(contact);
    if (!body) return;

    if (const auto immersion = findImmersion(body); immersion != bodiesInside.end()) {
        // A body of two fixtures is welcomed at the first contact and counted at the second. It
        // leaves when both have ended.
        ++immersion->fixtureCount;
        return;
    }
    bodiesInside.push_back({body, 1});
    welcome(body, contactPoint(contact));
}

void Fluid::welcome(b2Body* body, const b2Vec2& point) {
    // Falling at 4 m/s with a mass of 2 gives -40, which presses the surface down.
    splash(point, -std::abs(body->GetLinearVelocity().y) * k_splashPerMomentum * body->GetMass());
    playSoundNearTarget("WaterSplash.mp3", getWorldPos());
    body->SetLinearDamping(body->GetLinearDamping() + k_addedDamping);
    if (GameObject* object = ownerOf(body)) object->onEnterFluid(this);
}

void Fluid::EndContact(b2Contact* contact) {
    GameObject::EndContact(contact);
    b2Body* body = swimmerOf(contact);
    // For a contact that does not count, body is null. No entry holds null, so the search finds
    // nothing.
    const auto immersion = findImmersion(body);
    if (immersion == bodiesInside.end() || --immersion->fixtureCount > 0) return;

    bodiesInside.erase(immersion);
    // Takes back what welcome added, and stops at 0 in case the damping was lowered in the
    // meantime.
    body->SetLinearDamping(std::max(body->GetLinearDamping() - k_addedDamping, 0.0f));
    if (GameObject* object = ownerOf(body)) object->onExitFluid(this);
}

void Fluid::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Box2D enables a contact again in each step, so this has to be repeated. Begin and end are
    // still reported, but nothing is held up by the box.
    contact->SetEnabled(false);
}
