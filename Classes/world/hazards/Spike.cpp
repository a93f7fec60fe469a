/*
 * Kills whatever touches an enabled spike body. A fixed spike needs nothing more after its
 * constructor; a retractable one goes in and out on a timer, and setOut enables or disables the
 * body to match. The onSetEnable subscription keeps a retracted body disabled when the object is
 * enabled again.
 */
#include "world/hazards/Spike.h"

#include <algorithm>
#include <cmath>

#include "core/Profile.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "physics/BodyQueue.h"
#include "views/world/HazardRenderers.h"

namespace {

constexpr float k_secondsOut = 0.4f;
constexpr float k_quarterTurn = b2_pi / 2;
constexpr float k_snapTolerance = 0.1f;  // radians

float snapToQuarterTurn(float angle) {
    return std::clamp(std::ceil((angle - k_snapTolerance) / k_quarterTurn), 0.0f, 3.0f) * k_quarterTurn;
}

}  // namespace

Spike::Spike(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world),
      retractable(profile->getDefaultAttributeForKeyAsBool("retractable")),
      delay(profile->getDefaultAttributeForKeyAsFloat("delay")),
      timer(profile->getDefaultAttributeForKeyAsFloat("initialTime")) {
    Bind("attrib_initialTime", &timer);
    // The body is built with this angle, so it must be snapped first.
    angle = snapToQuarterTurn(angle);
    const engine::Size edge = LevelGrid::s_tileEdge;
    const auto points = FixtureBuilder::box(0.9f * edge.width, edge.height / 2, {0.0f, -edge.height / 4});
    setMainBody(BodyBuilder(b2_staticBody, position, angle).fixture(points).build(world));

    if (!retractable) {
        addComponent<Components::SpriteRenderer>(this, profile, 1);
        return;
    }
    cullable = false;
    addComponent<Components::RetractableSpikeRenderer>(this, profile);
    setOut(false);
    // Enabling an object enables all its bodies.
    stateChanged = onSetEnable.subscribe([this](bool state) { BodyQueue::setEnabled(mainBody, state && out); });
}

void Spike::setOut(bool value) {
    out = value;
    BodyQueue::setEnabled(mainBody, out);
    // A disabled body has no contacts, so a stab begins them anew, even with a victim who has not
    // moved.
    if (out) wakeOverlapping(mainBody);
}

void Spike::fixedUpdate(float dt) {
    GameObject::fixedUpdate(dt);
    if (!isActive() || !retractable) return;
    timer += dt;
    // In for delay, out for 0.4 s: a delay of 1.6 repeats every 2 s.
    if (timer < (out ? k_secondsOut : delay)) return;
    timer = 0.0f;
    if (!out) sendMessage(MESSAGE_ACTIVATE);
    setOut(!out);
}

void Spike::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    if (GameObject* victim = otherObject(contact); victim && isActive()) victim->kill(this);
}
