#pragma once

#include "core/Component.h"
#include "views/ViewNodes.h"

namespace Components {

/// Base of the views whose pictures all hang on one node.
template <class Root = engine::Node>
class NodeRenderer : public RenderComponent {
public:
    /// The node has been put into the scene already, and leaves it with the view.
    NodeRenderer(GameObject* owner, Root* node) : RenderComponent(owner), root(node) {}

    void setVisible(bool visible) override { root->setVisible(visible); }
    Root* getNode() const { return root; }

protected:
    OwnedNode<Root> root;
};

}  // namespace Components
