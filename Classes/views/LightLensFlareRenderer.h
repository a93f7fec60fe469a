#pragma once

#include "core/Component.h"
#include "engine/base/Ref.h"

class LensFlareEffect;
class LightGameObject;

namespace Components {

/// The lens flare of a large light, shown on the HUD while the light is lit.
class LightLensFlareRenderer : public RenderComponent {
public:
    explicit LightLensFlareRenderer(LightGameObject* light);
    ~LightLensFlareRenderer() override;

    void update(float dt) override;
    void setVisible(bool visible) override;
    void setColor(float r, float g, float b);
    LensFlareEffect* getEffect() const { return effect; }

private:
    const LightGameObject* light;
    engine::Ref<LensFlareEffect> effect;
};

}
