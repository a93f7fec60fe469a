#pragma once

#include <box2d/b2_math.h>

#include "core/Component.h"
#include "views/overlays/StatusBar.h"

namespace Components {

/// A life bar that rides on its owner's sprite and goes from green through orange to a blinking red.
class LifeRenderer : public RenderComponent {
public:
    /// The position is in the parent's points.
    LifeRenderer(GameObject* owner, engine::Node* parent, const b2Vec2& position);

    void update(float dt) override;
    void setVisible(bool visible) override { gauge.setVisible(visible); }

    StatusBar gauge;
};

}
