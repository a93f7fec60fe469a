#pragma once

#include "enemies/Grounded.h"
#include "enemies/bosses/FightingBoss.h"

/// A walking gun. It fires three volleys of snaking shots, then leaps onto the spot where the player stands.
class MechBoss : public Grounded<FightingBoss> {
public:
    MechBoss(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    /// Faces the player.
    void checkFlip();
    void leapAtPlayer();
    void shootSingleBullet();
    void shootTwoBullets();
    void shootRadialBullets();

private:
    void shootForward(float phase);
};
