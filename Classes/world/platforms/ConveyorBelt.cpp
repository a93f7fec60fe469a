/*
 * Builds a static body that itself stays still and carries things by giving its contacts a tangent
 * speed, which Box2D's friction then works towards.
 */
#include "world/platforms/ConveyorBelt.h"

#include "core/Profile.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "views/world/ConveyorBeltRenderer.h"

namespace {
constexpr float k_thickness = 0.75f;  // tiles, from the bottom of its own
}

ConveyorBelt::ConveyorBelt(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world) {
    const float tile = LevelGrid::s_tileSize.height;
    // Lowered by an eighth of a tile so that the belt rests on its tile's bottom: 0.125 + 0.375 =
    // 0.5 tile below position.
    const b2Vec2 centre(position.x, position.y - (1.0f - k_thickness) * tile / 2);
    const auto belt = FixtureBuilder::box({profile->getSize().x, k_thickness * tile});
    setMainBody(BodyBuilder(b2_staticBody, centre).fixture(belt).build(world));
    addComponent<Components::ConveyorBeltRenderer>(this, profile);
}

void ConveyorBelt::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (isActive()) contact->SetTangentSpeed(speed);
}
