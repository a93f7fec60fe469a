/*
 * Ties a dynamic block to the ground body with a spring anchored where the block was placed, so
 * that a push stretches the spring and it pulls the block back, while damping calms the swing.
 */
#include "world/platforms/ReboundBlock.h"

#include "core/GameObjectManager.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "physics/Joints.h"
#include "views/SpriteRenderer.h"

namespace {
constexpr float k_density = 0.1f;
constexpr float k_damping = 3.5f;
constexpr Spring k_spring{2.0f, 1.0f};
}  // namespace

ReboundBlock::ReboundBlock(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world) {
    const auto block =
        FixtureBuilder::box(LevelGrid::s_tileEdge.width, LevelGrid::s_tileEdge.height).density(k_density);
    // A spring that holds one point would not stop the block from turning, so the body's rotation
    // is fixed.
    setMainBody(
        BodyBuilder(b2_dynamicBody, position).fixedRotation().linearDamping(k_damping).fixture(block).build(world));
    createSpringJoint({GameObjectManager::getInstance()->groundBody, mainBody, position}, 0.0f, k_spring);
    addComponent<Components::SpriteRenderer>(this, profile, 1);
}
