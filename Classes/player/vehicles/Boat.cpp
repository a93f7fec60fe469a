/*
 * Drives a boat by a force at its propeller, which works only after water has been reported there.
 * underwater() remembers the fluid, and the next fixedUpdate() with some throttle uses it for one
 * push and a splash, then forgets it. Each further push therefore needs a new report.
 */
#include "player/vehicles/Boat.h"

#include "engine/base/Random.h"
#include "physics/BodyBuilder.h"
#include "physics/PhysicsFunctions.h"
#include "player/vehicles/VehicleController.h"
#include "views/vehicles/VehicleRenderers.h"
#include "world/fluids/Fluid.h"

namespace {
constexpr float k_density = 0.2f;
constexpr float k_thrust = 100.0f;
constexpr float k_maxTilt = b2_pi / 4.0f;
const b2Vec2 k_propeller(0.0f, -0.44f);
// Box2D polygons must be convex, so the concave outline of the boat is split into hull and cabin.
// The origin lies just behind the stern.
const std::vector<b2Vec2> k_hull{{2.6f, 0.4f},    {0.2f, 0.4f},   {0.2f, 0.0f},
                                 {0.54f, -0.36f}, {2.0f, -0.36f}, {2.6f, 0.0f}};
const std::vector<b2Vec2> k_cabin{{1.68f, 0.4f}, {1.68f, 1.16f}, {1.04f, 1.16f}, {1.04f, 0.4f}};
}

Boat::Boat(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Vehicle(profile, position, serializable, world) {
    setMainBody(BodyBuilder(b2_dynamicBody, position)
                    .fixture(FixtureBuilder::polygon(k_hull).density(k_density).filter(FILTER_VEHICLE))
                    .fixture(FixtureBuilder::polygon(k_cabin).density(k_density).filter(FILTER_VEHICLE))
                    .build(world));
    renderer = addComponent<Components::BoatRenderer>(this, profile);
    addControls(std::make_unique<Components::BoatController>(this), FixtureBuilder::box(1.5f, 0.8f, {1.5f, 0.4f}),
                {1.5f, 1.9f});
}

void Boat::underwater(Fluid* water) {
    // The hull may touch water while the propeller is still above the surface; such a report is
    // ignored.
    if (water->surfaceY >= mainBody->GetWorldPoint(k_propeller).y) fluid = water;
}

void Boat::fixedUpdate(float dt) {
    Vehicle::fixedUpdate(dt);
    if (isActive() && throttle != 0.0f && fluid) propel(dt);

    const float tilt = mainBody->GetAngle();
    // Only the angle is clamped, to 45 degrees on the side it leans to: -1.0 radian becomes
    // -0.785. The position stays as it was.
    if (std::abs(tilt) > k_maxTilt) mainBody->SetTransform(mainBody->GetPosition(), std::copysign(k_maxTilt, tilt));
}

void Boat::propel(float dt) {
    const b2Vec2 propeller = mainBody->GetWorldPoint(k_propeller);
    const float force = throttle * k_thrust * dt * engine::random::range(0.5f, 1.0f);
    // The push acts below the centre of mass, so forward thrust also lifts the bow.
    mainBody->ApplyForce(force * directionOf(mainBody->GetAngle()), propeller, true);
    fluid->splash(propeller, engine::random::range(0.25f, 0.3f));
    fluid = nullptr;
}
