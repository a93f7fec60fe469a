#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

class VerletCloth;

/// Draws a cloth as a flat red mesh. The cloth must outlive its time on stage.
class VerletClothRenderer : public engine::Node {
public:
    static VerletClothRenderer* create(const VerletCloth* cloth) { return engine::make<VerletClothRenderer>(cloth); }
    explicit VerletClothRenderer(const VerletCloth* shown);

    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;

private:
    const VerletCloth* cloth;
    std::vector<engine::Vertex> vertices;
    std::vector<GLushort> indices;
};
