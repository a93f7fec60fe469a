#pragma once

#include "views/NodeRenderer.h"

class Tree;
namespace engine {
class ParticleEmitter;
}

namespace Components {

/// Draws a tree's branches, with a tuft of leaves on each tip, and sheds leaves in a strong wind.
class TreeRendererNode : public engine::Node {
public:
    explicit TreeRendererNode(const Tree* shown);

    void update(float dt) override;
    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;

private:
    void updateVertices();
    void addBranches(engine::Color4 color, float margin);

    const Tree* tree;
    std::vector<engine::Vertex> vertices;
    std::vector<GLushort> indices;
    std::vector<engine::Sprite*> leaves;  // in the order of the tips
    engine::ParticleEmitter* leafEmitter;
};

class TreeRenderer : public NodeRenderer<TreeRendererNode> {
public:
    explicit TreeRenderer(Tree* tree);

    void update(float dt) override { root->update(dt); }
};

}  // namespace Components
