#pragma once

#include <array>

#include "core/Component.h"
#include "views/ViewNodes.h"

namespace Components {

/// Three sparks that circle their owner, each with a tail.
class ShieldRenderer : public RenderComponent {
public:
    explicit ShieldRenderer(GameObject* owner);

    void update(float dt) override;
    void receiveMessage(int id, const MessageArgs& args) override;
    void setVisible(bool visible) override;

    using Trail = std::array<OwnedNode<engine::Sprite>, 10>;  ///< head first
    std::array<Trail, 3> trails;

private:
    void collapse();

    float angle = 0.0f;
};

}
