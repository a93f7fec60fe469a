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

private:
    engine::Sprite* sprite;
    engine::Node* waves;
};

}  // namespace Components
