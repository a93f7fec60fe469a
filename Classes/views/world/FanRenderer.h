#pragma once

#include "views/NodeRenderer.h"

namespace Components {

/// The machine at the foot of a fan's area.
class FanRenderer : public NodeRenderer<engine::Sprite> {
public:
    explicit FanRenderer(GameObject* fan);
};

}  // namespace Components
