/*
 * Gives its subclasses a weightless round body and one seek goal, which chase turns on and off; a
 * subclass calls chase from its update with the current prey or null.
 */
#include "enemies/flyers/Chaser.h"

#include "ai/steering/Goals.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "views/SpriteRenderer.h"
#include "views/enemies/EnemyDepths.h"

namespace {
constexpr float k_size = 0.8f;  // tiles
constexpr float k_seekWeight = 0.5f;
}  // namespace

Chaser::Chaser(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Enemy(profile, position, serializable, world),
      seekGoal(agent->addGoal<SeekGoal>(k_seekWeight, k_pursuitLookAhead)) {
    // The radius is 0.8 of a tile's width, so the body is 1.6 tiles across.
    const auto shape = FixtureBuilder::circle(k_size * LevelGrid::s_tileEdge.width).filter(FILTER_FLYING_ENEMY);
    setMainBody(BodyBuilder(b2_dynamicBody, position).gravityScale(0.0f).fixedRotation().fixture(shape).build(world));
    addComponent<Components::SpriteRenderer>(this, profile, k_flyerZ)->playFirstAnimation(profile);
    // There is no target yet, so seeking stays off until chase supplies one.
    seekGoal->setEnabled(false);
}

void Chaser::chase(GameObject* prey) {
    seekGoal->setEnabled(prey != nullptr);
    if (prey) seekGoal->setTarget(prey->getMainBody());
    faceMotion();
}
