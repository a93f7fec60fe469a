#pragma once

#include "views/NodeRenderer.h"
#include "views/fluids/FluidNode.h"

namespace Components {

/// The view of a fluid: a water or a lava surface.
class FluidRenderer : public NodeRenderer<FluidNode> {
public:
    FluidRenderer(Fluid* fluid, bool water);

    void fixedUpdate(float dt) override;
    void makeSplash(const b2Vec2& point, float strength);
};

}  // namespace Components
