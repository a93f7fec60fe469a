#pragma once

#include "views/NodeRenderer.h"

class Masher;
class Profile;

namespace Components {

/// Draws a masher from its top edge down: a black shaft with a piston to each metre, and the toothed face.
class MasherRenderNode : public engine::Node {
public:
    MasherRenderNode(const Masher* shown, const Profile* profile);

    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;

private:
    const Masher* masher;
    engine::Ref<engine::SpriteFrame> shaft;
    engine::Ref<engine::SpriteFrame> face;
};

class MasherRenderer : public NodeRenderer<MasherRenderNode> {
public:
    MasherRenderer(Masher* masher, const Profile* profile);
};

}  // namespace Components
