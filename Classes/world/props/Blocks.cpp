/*
 * Builds two kinds of block: a static brick that bursts with a sound when destroyed, and a dynamic
 * stone marked as splittable. The brick keeps a weak link to its renderer for that last effect;
 * the stone is set up in its constructor and leaves the rest to the base class.
 */
#include "world/props/Blocks.h"

#include "core/Profile.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "views/DebrisRenderer.h"
#include "views/SpriteRenderer.h"

namespace {
// Box2D multiplies density by area, so a stone of 2 by 1 metres weighs 200 kg.
constexpr float k_stoneDensity = 100.0f;
constexpr int k_stoneZ = 3;
}  // namespace

DestructibleBrick::DestructibleBrick(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world) {
    setMainBody(BodyBuilder(b2_staticBody, position)
                    .fixture(FixtureBuilder::box(LevelGrid::s_tileEdge.width, LevelGrid::s_tileEdge.height))
                    .build(world));
    renderer = addComponent<Components::SpriteRenderer>(this, profile, 1);
}

void DestructibleBrick::onDestroyed() {
    GameObject::onDestroyed();
    if (renderer) renderer->explode(true);
    playProfileSoundNearTarget("explosion");
}

StoneBlock::StoneBlock(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world) {
    splittable = true;
    const auto stone = FixtureBuilder::box(profile->getSize()).density(k_stoneDensity);
    setMainBody(BodyBuilder(b2_dynamicBody, position).fixture(stone).build(world));
    addComponent<Components::DebrisRenderer>(this, profile, nullptr, k_stoneZ);
}
