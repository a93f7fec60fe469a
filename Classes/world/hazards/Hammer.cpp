/*
 * Carries a kinematic head round a static pivot. Each update turns the angle and then places the
 * head from it, so the head's transform follows from the pivot's. Contacts of the head, not of the
 * pivot, kill the enemy target.
 */
#include "world/hazards/Hammer.h"

#include <cmath>

#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "views/world/HazardRenderers.h"

namespace {
constexpr float k_fullTurn = 2 * b2_pi;
constexpr float k_headThickness = 0.75f;  // tiles
}  // namespace

Hammer::Hammer(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world) {
    cullable = false;
    const engine::Size tile = LevelGrid::s_tileSize;
    setMainBody(BodyBuilder(b2_staticBody, position, angle)
                    .fixture(FixtureBuilder::box(tile.width / 2, tile.height / 2))
                    .build(world));
    head = BodyBuilder(b2_kinematicBody)
               .fixture(FixtureBuilder::box({tile.width, k_headThickness * tile.height}))
               .build(world);
    addSecondaryBody(head);
    placeHead();
    addComponent<Components::HammerRenderer>(this);
}

void Hammer::placeHead() {
    const float turn = getWorldAngle();
    // The head's own y axis points away from the pivot: at turn 0 it sits one tile to the right,
    // rotated by -90 degrees.
    head->SetTransform(getWorldPos() + LevelGrid::s_tileSize.width * b2Rot(turn).GetXAxis(), turn - b2_pi / 2);
    wakeOverlapping(head);
}

void Hammer::update(float dt) {
    GameObject::update(dt);
    if (!isActive()) return;
    const float turn = angle + dt * speed;
    // Rounding down keeps the angle within one turn for a negative speed too: -0.1 becomes about
    // 6.18.
    setLocalAngle(turn - k_fullTurn * std::floor(turn / k_fullTurn));
    placeHead();
}

void Hammer::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    if (!isActive() || ownFixture(contact)->GetBody() != head) return;
    if (GameObject* target = touchesEnemyTarget(contact)) target->kill(this);
}
