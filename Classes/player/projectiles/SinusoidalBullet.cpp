/*
 * Moves a chain of kinematic balls along a sine curve that is computed from the time, not driven
 * by forces. The long reset() stores the curve and gathers the balls at its origin; from then on
 * fly() puts every ball on that same curve, each at a slightly earlier time.
 */
#include "player/projectiles/SinusoidalBullet.h"

#include <cmath>

#include "physics/BodyBuilder.h"
#include "views/projectiles/ProjectileRenderers.h"

namespace {
constexpr float k_segmentLag = 0.1f;  // seconds
}

SinusoidalBullet::SinusoidalBullet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Ammo(profile, position, serializable, world) {
    float segmentRadius = radius;
    // The radii are 1, 0.8, 0.64, 0.512 and about 0.41 times the full one.
    for (int i = 0; i < k_segments; ++i, segmentRadius *= k_taper) {
        b2Body* segment = BodyBuilder(b2_kinematicBody, position).fixedRotation().gravityScale(0.0f).build(world);
        bouncingBall(segmentRadius).filter(CATEGORY_BULLET, MASK_PLAYER_ONLY, GROUP_BULLET).addTo(segment);
        i == 0 ? setMainBody(segment) : addSecondaryBody(segment);
    }
    addComponent<Components::SinusoidalBulletRenderer>(this, profile);
}

void SinusoidalBullet::reset(const b2Vec2& direction, const b2Vec2& origin, float amplitudeOffset,
                             float amplitudeGrowth, float phase, float angularFrequency, float travelSpeed) {
    path = {direction, origin, amplitudeOffset, amplitudeGrowth, phase, angularFrequency, travelSpeed};
    launch(origin, b2Vec2_zero);
    for (b2Body* segment : getBodies()) segment->SetTransform(origin, mainBody->GetAngle());
}

b2Vec2 SinusoidalBullet::Path::at(float t) const {
    // With growth 2 and offset 0.5, the swing at t = 1 can reach 2 * 1.5 = 3 metres to either
    // side.
    const float swing = amplitudeGrowth * (t + amplitudeOffset) * std::sin(phase + t * angularFrequency);
    return origin + t * speed * direction + swing * direction.Skew();
}

void SinusoidalBullet::fly(float) {
    float t = time;
    for (b2Body* segment : getBodies()) {
        segment->SetTransform(path.at(t), segment->GetAngle());
        // The fifth ball lags by 0.4 seconds, so t is negative for the rear balls at first.
        t -= k_segmentLag;
    }
}
