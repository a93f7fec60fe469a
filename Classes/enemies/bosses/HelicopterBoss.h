#pragma once

#include "core/Sound.h"
#include "enemies/bosses/FightingBoss.h"

/// A gunship that is shot down piece by piece: first its two missile launchers, then its bomb hatch, then its cockpit.
class HelicopterBoss : public RoamingBoss {
public:
    /// A piece with a fixture of its own, which only the player's shots hit, and only while it is exposed.
    struct Part {
        b2Vec2 centre;  ///< on the body
        float maxLife;
        int hitMessage;
        int destroyedMessage;
        float life = maxLife;
        b2Fixture* fixture = nullptr;

        bool works() const { return life > 0.0f; }
        void setExposed(bool exposed) const;
    };

    HelicopterBoss(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void BeginContact(b2Contact* contact) override;
    void update(float dt) override;
    void setEnable(bool value) override;
    void onDestroyed() override;

    /// Each of the four parts is a quarter of it.
    float getLifePercent() const override;

    /// Refused: only a shot that meets a part does damage.
    bool hurt(float, GameObject*) override { return false; }

    void launchMissiles();
    void dropBomb();

    /// One bullet, at that angle in degrees. False when there was none to fire.
    bool shoot(float degrees);

    Part rightLauncher;
    Part leftLauncher;
    Part bombHatch;
    Part cockpit;  ///< its life is the object's own

private:
    void createBody(const b2Vec2& position);
    void hitPart(Part& part, float amount);
    void hitCockpit(float amount);
    void leanIntoFlight();

    LoopingSound rotorSound;
};
