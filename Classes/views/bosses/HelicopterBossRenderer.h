#pragma once

#include "enemies/bosses/HelicopterBoss.h"
#include "views/bosses/BossRenderer.h"

namespace Components {

/// The helicopter: a fuselage, its rotor, and four parts that flash when hit and are left as smoking wrecks.
class HelicopterBossRenderer : public BossRenderer {
public:
    HelicopterBossRenderer(HelicopterBoss* boss, const Profile* profile);

    void setVisible(bool visible) override;

private:
    /// The three pictures of a part, of which one shows at a time.
    struct PartView {
        PartView(const HelicopterBoss::Part& part, const std::string& picture, float scale, int z);

        const HelicopterBoss::Part& part;
        OwnedNode<engine::Sprite> intact;
        OwnedNode<engine::Sprite> hit;
        OwnedNode<engine::Sprite> wreck;
        OwnedNode<engine::ParticleEmitter> smoke;
        float flashEnd = 0.0f;
        bool destroyed = false;
        bool stowed = false;
    };

    void place() override;
    void react(int message) override;
    b2Vec2 getSmokePos() const override;

    void placePart(PartView& view, const b2Vec2& shift);
    void showPart(PartView& view);
    void destroyPart(PartView& view);
    void openHatch();
    float getHatchRise() const;

    PartView bombHatch;
    PartView rightLauncher;
    PartView leftLauncher;
    PartView cockpit;
    const std::array<PartView*, 4> parts{&bombHatch, &rightLauncher, &leftLauncher, &cockpit};
    OwnedNode<engine::Sprite> propellers;
    float hatchSlideEnd = 0.0f;
};

}
