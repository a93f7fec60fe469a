/*
 * Detects the player with a static sensor and launches him along its own y axis, then plays its
 * animation. A launch belongs to the start of a contact, so staying inside the pad does not repeat
 * it.
 */
#include "world/platforms/Trampoline.h"

#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "player/Character.h"
#include "views/SpriteRenderer.h"

namespace {
constexpr float k_jumpSpeed = 40.0f;  // m/s
}

Trampoline::Trampoline(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world) {
    const engine::Size edge = LevelGrid::s_tileEdge;
    const auto pad = FixtureBuilder::box(edge.width, edge.height / 2, {0.0f, -edge.height / 4}).sensor();
    setMainBody(BodyBuilder(b2_staticBody, position, angle).fixture(pad).build(world));
    renderer = addComponent<Components::SpriteRenderer>(this, profile, 1);
}

void Trampoline::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    auto* player = dynamic_cast<Character*>(touchesEnemyTarget(contact));
    if (!isActive() || !player || otherFixture(contact)->IsSensor()) return;
    // Turned a quarter counterclockwise, the y axis is (-1, 0), so the launch is 40 to the left.
    player->superJumpWithImpulse(k_jumpSpeed * b2Rot(getWorldAngle()).GetYAxis());
    renderer->setAnimation("trampoline", false);
}
