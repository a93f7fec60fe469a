#pragma once

#include "core/Component.h"
#include "views/ViewNodes.h"

namespace Components {

class ViewComponent;

/// The cone that an object's eyes sweep, fading towards the end of their reach.
class ViewRenderNode : public engine::Node {
public:
    /// Without eyes it draws nothing.
    explicit ViewRenderNode(ViewComponent* eyes);

    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;
    void onDraw(const engine::Mat4& transform) override;

    engine::Color4F coneColor;  ///< at the eyes

private:
    engine::Weak<ViewComponent> view;
};

/// An enemy's cone of vision: green on patrol, orange when alert, red in an alarm. Add it after the ViewComponent.
class ViewRenderComponent : public RenderComponent {
public:
    explicit ViewRenderComponent(GameObject* owner);

    void receiveMessage(int id, const MessageArgs& args) override;
    void setVisible(bool visible) override { node->setVisible(visible); }

    OwnedNode<ViewRenderNode> node;
};

}
