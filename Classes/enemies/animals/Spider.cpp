/*
 * Sets up a kinematic crawler that follows its path by a steering goal, turned to suit the surface
 * it is on, and hurts an enemy target when contact begins.
 */
#include "enemies/animals/Spider.h"

#include <algorithm>
#include <cmath>

#include "ai/steering/Goals.h"
#include "core/Profile.h"
#include "core/Units.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "views/enemies/AnimalRenderers.h"

namespace {
// Rounds up, then limits: 45 gives 90, 100 gives 180, 300 gives 270, and negative angles give 0.
float snapUpToQuarterTurn(float degrees) {
    return std::clamp(std::ceil(degrees / 90.0f), 0.0f, 3.0f) * 90.0f;
}
}  // namespace

Spider::Spider(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world) {
    cullable = false;
    angle = toRadians(snapUpToQuarterTurn(profile->getDefaultAttributeForKeyAsFloat("angle")));
    const auto shape = FixtureBuilder::box(LevelGrid::s_tileEdge.width, LevelGrid::s_tileEdge.height / 2);
    setMainBody(BodyBuilder(b2_kinematicBody, position, angle).fixture(shape).build(world));
    addComponent<Components::SpiderRenderer>(this, profile);
    agent->addGoal<FollowPathGoal>(1.0f);
}

void Spider::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    if (!isActive()) return;
    // Damage falls once per contact; staying in touch adds none until the two part and meet again.
    if (GameObject* target = touchesEnemyTarget(contact)) target->hurt(damage, this);
}
