#pragma once

#include <vector>

#include "GUI/menus/GamepadMenu.h"
#include "core/Sound.h"

class DOFNode;
class GodRayEffect;
namespace engine {
class Label;
class RenderTexture;
}

/// The credits: a machine gun shoots the title through a pane of glass into a flag, and then the names follow.
class AboutMenu : public BaseMenu {
public:
    static engine::Scene* scene() { return engine::Scene::createWith(create()); }
    static AboutMenu* create() { return engine::make<AboutMenu>(); }
    AboutMenu();

    void onEnter() override;
    void update(float dt) override;

private:
    void addFlag();
    void addGlass();
    void shoot();
    void addCrack(engine::Vec2 position);
    void pullFocus();
    void showCredits();
    void onBackCallback(engine::Node* sender) override;
    void optionSelected(engine::Node*) override {}

    engine::Ref<engine::Label> creditsLabel;
    engine::Ref<DOFNode> flag;
    std::vector<engine::Ref<DOFNode>> cracks;
    engine::Ref<GodRayEffect> godRays;
    engine::Ref<engine::RenderTexture> flagTexture;
    LoopingSound gunSound{"sounds/weapons/guns/machine_gun_loop.wav"};
    std::size_t burst = 0;  // the letter being shot
    std::size_t shotsInBurst = 0;
    float totalTime = 0.0f;
    float phaseTime = 0.0f;  // since the names could start
};
