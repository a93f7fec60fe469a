/*
 * Lays planks from left to right in one loop and hinges each later plank to its predecessor, so
 * the row can sag between two static ends. The first plank becomes the main body, the others
 * secondary ones.
 */
#include "world/platforms/Bridge.h"

#include "core/Profile.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "physics/Joints.h"
#include "views/world/BodyChainRenderers.h"

namespace {
constexpr float k_plankDensity = 0.1f;
}

Bridge::Bridge(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world) {
    const float width = profile->getSize().x;
    const engine::Size tile = LevelGrid::s_tileSize;
    // The cast drops a fraction: a width of 3.5 tiles gives 3 planks, counted from the left edge.
    const int count = static_cast<int>(width / tile.width);
    const auto shape = FixtureBuilder::box(tile.width / 2, tile.height / 2).density(k_plankDensity);

    for (int i = 0; i < count; ++i) {
        const b2Vec2 leftEdge(position.x - width / 2 + i * tile.width, position.y);
        const b2BodyType type = i == 0 || i == count - 1 ? b2_staticBody : b2_dynamicBody;
        b2Body* plank = BodyBuilder(type, leftEdge + b2Vec2(tile.width / 2, 0.0f)).fixture(shape).build(world);
        if (i == 0) {
            setMainBody(plank);
            continue;
        }
        // back() must still be the previous plank here, so the new one is added after the joint.
        createRevoluteJoint(JointEnds::atWorldPoint(getBodies().back(), plank, leftEdge));
        addSecondaryBody(plank);
    }
    addComponent<Components::BridgeRenderer>(this, profile);
}
