/*
 * Builds a plant as a static sensor circle, which blocks nothing, and on a new contact turns the
 * passer's horizontal direction into a bend message to its own body.
 */
#include "world/props/Plant.h"

#include "core/Profile.h"
#include "engine/base/Random.h"
#include "physics/BodyBuilder.h"
#include "views/world/PlantRenderer.h"

namespace {
constexpr float k_scatter = 0.5f;  // metres either way, so that plants do not stand in ranks
}

Plant::Plant(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world) {
    // Only x is scattered, so the plant keeps the height it was given.
    const b2Vec2 place(position.x + engine::random::range(-k_scatter, k_scatter), position.y);
    setMainBody(BodyBuilder(b2_staticBody, place)
                    .fixture(FixtureBuilder::circle(profile->getDefaultAttributeForKeyAsFloat("radius")).sensor())
                    .build(world));
    addComponent<Components::PlantRenderer>(this, profile);
}

void Plant::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    const b2Body* passer = otherFixture(contact)->GetBody();
    if (!isActive() || passer->GetType() == b2_staticBody) return;
    // A passer with no horizontal speed, such as one falling straight down, counts as moving left.
    sendMessage(passer->GetLinearVelocity().x > 0.0f ? MESSAGE_PUSH : MESSAGE_BEND_LEFT, mainBody);
}
