/*
 * Repeats a cycle of waiting and leaping with one sensor body. While it waits, it is hidden and
 * its physics are off; when the timer fires, it is switched on and thrown upwards, and gravity
 * brings it back.
 */
#include "enemies/hazards/FireBall.h"

#include "core/Profile.h"
#include "physics/BodyBuilder.h"
#include "views/enemies/HazardRenderers.h"

FireBall::FireBall(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world), launchTimer(*this, *profile), startPos(position) {
    cullable = false;
    const auto shape = FixtureBuilder::circle(profile->getDefaultAttributeForKeyAsFloat("radius"))
                           .sensor()
                           .filter(CATEGORY_ENEMY, MASK_PLAYER_ONLY, GROUP_ENEMY);
    setMainBody(BodyBuilder(b2_dynamicBody, position).fixedRotation().fixture(shape).build(world));
    renderer = addComponent<Components::FireBallRenderer>(this, profile);
}

void FireBall::fixedUpdate(float dt) {
    GameObject::fixedUpdate(dt);
    // Both tests are needed: at launch the ball is at the start but rising, and past the peak it
    // sinks but is still above the start.
    const bool leaping = getLinearVelocity().y > 0.0f || getWorldPos().y > startPos.y;
    if (!isActive() || leaping) return;
    setOut(false);
    if (!launchTimer.advance(dt)) return;
    // The fall ends somewhat below the start, so without this reset each leap would begin lower
    // than the last.
    mainBody->SetTransform(startPos, 0.0f);
    setOut(true);
    setLinearVelocity({0.0f, speed});
}

void FireBall::setOut(bool out) {
    renderer->setVisible(out);
    enablePhysics(out);
}

void FireBall::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    if (!isActive()) return;
    if (GameObject* victim = otherObject(contact)) victim->kill(this);
}
