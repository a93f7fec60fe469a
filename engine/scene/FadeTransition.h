#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// Given to Stage::replaceScene: fades the old scene to a colour and the new one in. Both keep updating.
class FadeTransition : public Scene {
public:
    static FadeTransition* create(float duration, Scene* next, Color3 through = k_black) {
        return make<FadeTransition>(duration, next, through);
    }
    FadeTransition(float duration, Scene* next, Color3 through = k_black);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    friend class Stage;

    bool isFinished() const { return elapsed >= duration; }

    Ref<Scene> incoming;
    Ref<Scene> outgoing;
    Ref<ColorLayer> veil;
    float duration;
    float elapsed = 0.0f;
};

}
