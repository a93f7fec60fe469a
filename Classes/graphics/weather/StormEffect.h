#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "views/ViewNodes.h"

/// A storm: slanting rain that splashes on the ground and wets the lens, gusts, lightning and thunder.
class StormEffect : public engine::Layer {
public:
    static StormEffect* create() { return engine::make<StormEffect>(); }
    StormEffect();

    void setVisible(bool value) override;
    void update(float dt) override;

private:
    struct Streak {
        engine::Ref<engine::Sprite> sprite;
        float speed = 0.0f;
    };

    struct Splash {
        engine::Ref<engine::Sprite> sprite;
        engine::Vec2 place;  // in the level's pixels
    };

    void addStreaks();
    void addSplashes();
    void addFlash();
    void addLensDrops();

    void strike();
    void dryLensDrops(float dt);
    void moveStreaks(float dt);
    void updateSplash(Splash& splash);
    static bool startSplash(Splash& splash);

    std::array<Streak, 50> streaks;
    std::array<Splash, 5> splashes;
    std::array<OwnedNode<engine::Sprite>, 20> lensDrops;  // on the screen's sprite, in front of the level
    engine::Ref<engine::Sprite> flash;
    float lightningTimer;
};
