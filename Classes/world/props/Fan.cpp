/*
 * Pushes up the dynamic bodies that its sensor finds, once per body and fixed step. The force is
 * scaled by mass, so light and heavy things accelerate alike, and a drag that grows with the
 * square of the speed limits how fast they go.
 */
#include "world/props/Fan.h"

#include <algorithm>

#include "ai/Sensor.h"
#include "core/Profile.h"
#include "engine/base/Random.h"
#include "physics/BodyBuilder.h"
#include "views/world/FanRenderer.h"

namespace {

constexpr float k_weakestLift = 45.6f;  // m/s²
constexpr float k_strongestLift = 48.0f;
constexpr float k_drag = 0.5f;  // per metre

void blow(b2Body* body) {
    if (body->GetType() != b2_dynamicBody) return;
    const b2Vec2 lift(0.0f, engine::random::range(k_weakestLift, k_strongestLift));
    const b2Vec2 velocity = body->GetLinearVelocity();
    // At 4 m/s upwards, drag takes 0.5 * 4 * 4 = 8 from a lift of about 46, leaving 38 before
    // gravity.
    body->ApplyForceToCenter(body->GetMass() * (lift - k_drag * velocity.Length() * velocity), true);
}

}  // namespace

Fan::Fan(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world) {
    const b2Vec2 size = profile->getSize();
    const b2Vec2 baseToCentre(0.0f, size.y / 2);
    setMainBody(BodyBuilder(b2_staticBody, position - baseToCentre).build(world));
    // Shifted up by as much as the body was shifted down, so the area is centred on position.
    sensor = addSensor<RectangularSensor>(mainBody, baseToCentre, size.x, size.y);
    addComponent<Components::FanRenderer>(this);
}

void Fan::fixedUpdate(float dt) {
    GameObject::fixedUpdate(dt);
    if (!isActive()) return;
    const std::vector<b2Fixture*> fixtures = sensor->getColliders();
    for (auto fixture = fixtures.begin(); fixture != fixtures.end(); ++fixture) {
        b2Body* body = (*fixture)->GetBody();
        const auto onSameBody = [body](const b2Fixture* earlier) { return earlier->GetBody() == body; };
        // A body counts at its first fixture: in a1, b1, a2 the last is skipped, or its body would
        // be pushed twice.
        if (std::none_of(fixtures.begin(), fixture, onSameBody)) blow(body);
    }
}
