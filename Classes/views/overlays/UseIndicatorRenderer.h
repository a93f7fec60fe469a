#pragma once

#include <box2d/b2_math.h>

#include "core/Component.h"
#include "views/ViewNodes.h"

namespace Components {

/// An arrow that bobs over a usable object while the player is within reach.
class UseIndicatorRenderer : public RenderComponent {
public:
    /// The offset is in metres from the owner.
    UseIndicatorRenderer(GameObject* owner, const b2Vec2& arrowOffset);

    void update(float dt) override;
    void receiveMessage(int id, const MessageArgs& args) override;
    /// Only the player's coming shows the arrow.
    void setVisible(bool visible) override;

    OwnedNode<engine::Sprite> arrow;
    b2Vec2 offset;
};

}
