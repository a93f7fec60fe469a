/*
 * Moves a kinematic body along a path through a steering goal and filters its contacts with the
 * player before Box2D solves them. A one-sided platform holds him only from above. A crumbling one
 * sets destroyTime when his feet first touch it, and update raises the destroy flag once that time
 * has passed.
 */
#include "world/platforms/MovablePlatform.h"

#include "ai/steering/Agent.h"
#include "ai/steering/Goals.h"
#include "core/Profile.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "player/Character.h"
#include "views/world/TiledSpriteRenderer.h"

namespace {
constexpr float k_crumbleSeconds = 2.0f;
constexpr float k_blinkSeconds = 1.8f;
constexpr int k_blinks = 4;
constexpr float k_minStandingNormal = 0.9f;
constexpr float k_allowedSinking = 0.015f;  // metres
}  // namespace

MovablePlatform::MovablePlatform(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world),
      oneSided(profile->getDefaultAttributeForKeyAsBool("oneSided")),
      destructOnContact(profile->getDefaultAttributeForKeyAsBool("destructOnContact")) {
    cullable = false;
    const b2Vec2 half = 0.5f * profile->getSize();
    halfHeight = oneSided ? LevelGrid::s_tileEdge.height / 2 : half.y;
    // Keeps the top edge at position.y + half.y when the box is thinner: with half.y 1 and
    // halfHeight 0.25 the centre rises by 0.75.
    const b2Vec2 centre(position.x, position.y + half.y - halfHeight);
    const auto box = FixtureBuilder::box(half.x, halfHeight).filter(FILTER_TERRAIN);
    setMainBody(BodyBuilder(b2_kinematicBody, centre).fixedRotation().fixture(box).build(world));
    renderer = addComponent<Components::TiledSpriteRenderer>(this, profile, 1);
    agent->addGoal<FollowPathGoal>(1.0f);
}

void MovablePlatform::testPreSolveContacts(b2Contact* contact, const b2Manifold*) {
    if (!isActive() || !(oneSided || destructOnContact)) return;
    const Character* player = touches<Character>(contact);
    if (!player) return;

    const bool feet = otherFixture(contact) == player->feetFixture;
    // Disabling lasts for one step in Box2D, so the choice is made again before each solve while
    // the two touch.
    if (!feet || (oneSided && !isUnderFeetOf(*player, contact))) contact->SetEnabled(false);
    // The zero test keeps later contacts from pushing the deadline back.
    if (feet && destructOnContact && destroyTime == 0.0f) startCrumbling();
}

bool MovablePlatform::isUnderFeetOf(const Character& player, b2Contact* contact) const {
    const float top = getWorldPos().y + halfHeight;
    const float soles = fixtureBox(player.feetFixture).lowerBound.y;
    // A normal of 0.9 allows about 26 degrees off the vertical. A player rising from below fails
    // the height test until his soles are within 0.015 of the top.
    return -contactNormal(contact).y >= k_minStandingNormal && soles >= top - k_allowedSinking;
}

void MovablePlatform::startCrumbling() {
    destroyTime = time + k_crumbleSeconds;
    renderer->blink(k_blinkSeconds, k_blinks);
}

void MovablePlatform::update(float dt) {
    GameObject::update(dt);
    if (isActive() && destroyTime > 0.0f && time > destroyTime) destroyInTheNextTick = true;
}

void MovablePlatform::onDestroyed() {
    GameObject::onDestroyed();
    if (renderer) renderer->explode();
}
