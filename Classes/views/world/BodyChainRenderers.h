/*
 * Shared drawing for objects made of several bodies, such as ropes and bridges, whose classes
 * differ just in the picture and scale they hand to the base constructor.
 */
#pragma once

#include "views/NodeRenderer.h"

class Profile;

namespace Components {

/// One picture on each body of the owner.
class BodyChainRenderer : public NodeRenderer<> {
public:
    BodyChainRenderer(GameObject* chain, const std::string& frame, float scale);

    void update(float dt) override;
};

class RopeRenderer : public BodyChainRenderer {
public:
    explicit RopeRenderer(GameObject* rope) : BodyChainRenderer(rope, "chain.png", 1.0f) {}
};

class BridgeRenderer : public BodyChainRenderer {
public:
    BridgeRenderer(GameObject* bridge, const Profile* profile);
};

}  // namespace Components
