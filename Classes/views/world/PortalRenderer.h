#pragma once

#include "views/NodeRenderer.h"

namespace Components {

/// A portal, which whirls and ripples the scene behind it while it is linked.
class PortalRenderer : public NodeRenderer<> {
public:
    explicit PortalRenderer(GameObject* portal);

    void update(float dt) override;
    void animate(bool on);
    /// A white flash over the whole screen.
    void teleportEffect();
    const engine::Sprite* getSprite() const { return sprite; }
    /// Null when the mask's frame is missing.
    const engine::Node* getWaves() const { return waves; }

private:
    engine::Sprite* sprite;
    engine::Node* waves;
};

}  // namespace Components
