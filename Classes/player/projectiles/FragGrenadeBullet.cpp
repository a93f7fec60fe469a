/*
 * Bounces about until its second is over, then leaves play and launches up to eight pooled
 * grenades outwards in a ring. Those are of the same class, and only the `fragment` flag tells a
 * grenade that will split from a piece that will not.
 */
#include "player/projectiles/FragGrenadeBullet.h"

#include "physics/BodyBuilder.h"
#include "physics/PhysicsFunctions.h"
#include "player/projectiles/BulletsPool.h"
#include "views/SpriteRenderer.h"

namespace {
constexpr float k_splitSeconds = 1.0f;
constexpr int k_fragments = 8;
constexpr float k_fragmentDistance = 0.2f;
constexpr float k_fragmentImpulse = 0.2f;
}

FragGrenadeBullet::FragGrenadeBullet(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Ammo(profile, position, serializable, world) {
    setMainBody(BodyBuilder(b2_dynamicBody, position).fixedRotation().fixture(bouncingBall(radius)).build(world));
    addComponent<Components::SpriteRenderer>(this, profile, 1)->setAnimation("fragBullet", true);
}

void FragGrenadeBullet::reset() {
    Ammo::reset();
    // Its last use may have been as a piece, which left the flag false.
    fragment = true;
}

void FragGrenadeBullet::fly(float) {
    if (!fragment || time <= k_splitSeconds) return;
    // From here on it is free, and may come back from the pool as one of its own fragments.
    deactiveInTheNextTick = true;
    // Copied before the loop, since launching this very grenade as a piece would move it.
    const b2Vec2 centre = getWorldPos();
    for (int i = 0; i < k_fragments; ++i) {
        Ammo* pooled = BulletsPool::getInstance()->getFirstElemAvailable("FragGrenadeBullet", MASK_ENEMY_BULLET);
        auto* piece = dynamic_cast<FragGrenadeBullet*>(pooled);
        // With the pool used up, the ring stays incomplete.
        if (!piece) return;
        // Pieces are 360 / 8 = 45 degrees apart; i = 2 points to 90 degrees.
        const b2Vec2 direction = directionOf(2.0f * b2_pi * static_cast<float>(i) / k_fragments);
        piece->launch(centre + k_fragmentDistance * direction, k_fragmentImpulse * direction);
        // Must follow the launch, whose reset sets the flag to true; set earlier, it would be lost
        // and each piece would split again.
        piece->setFragment(false);
    }
}
