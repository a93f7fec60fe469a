#pragma once

#include "views/bosses/BossRenderer.h"

class MegaBotBoss;

namespace Components {

/// The mega-bot with its charging glow, its beam and its lightning.
class MegaBotBossRenderer : public BossRenderer {
public:
    MegaBotBossRenderer(MegaBotBoss* boss, const Profile* profile);

    void setVisible(bool visible) override;

    /// Throws bolts at the boss's target for that long.
    void activateLightning(float seconds);

    /// The point is in the level's pixels.
    void setRechargeEffectActive(bool on, engine::Vec2 point);
    void setRechargeLightningEffectActive(bool on);
    void setRechargeLaserEffectActive(bool on);

private:
    void place() override;
    void react(int message) override;
    void drawBeam();
    void throwBolt();
    void raiseDust();

    /// A point of the boss, in the level's pixels.
    engine::Vec2 pixelsAt(const b2Vec2& offset) const;

    MegaBotBoss* boss;
    OwnedNode<engine::Sprite> rechargeFlare;
    float lightningEnd = -1.0f;
    float nextBolt = -1.0f;
};

}
