#include "graphics/TerrainOcclusion.h"

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/tilemap/TileMap.h"
#include "graphics/RenderCommandNodes.h"

namespace {

constexpr int k_switchOffZ = -1;  // among the layer's children: before its own tiles

/// Either writes the cover's depth and no colour, or tests later drawing against the cover without writing depth.
class DepthStep : public RenderCommandNode {
public:
    explicit DepthStep(bool writing) : writesCover(writing) {}

    void onDraw(const engine::Mat4&) override {
        const GLboolean colours = writesCover ? GL_FALSE : GL_TRUE;
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(writesCover ? GL_ALWAYS : GL_LESS);
        glDepthMask(writesCover ? GL_TRUE : GL_FALSE);
        glColorMask(colours, colours, colours, colours);
    }

private:
    bool writesCover;
};

/// Where the layer starts to draw: it paints over the cover and switches the depth test off, so what follows is
/// queued whole.
class CoverEnd : public DepthTestingNode {
public:
    CoverEnd() : DepthTestingNode(false, GL_LESS) {}

    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override {
        renderer.endCover();
        DepthTestingNode::draw(renderer, transform);
    }
};

}

TerrainOcclusion::TerrainOcclusion(engine::TileLayer* terrain)
    : layer(terrain),
      cover(engine::Material::shared(engine::programs::get("TerrainCover", "TerrainCover.frag", "TerrainCover.vert"))),
      coverWriting(engine::make<DepthStep>(true)),
      hiddenTesting(engine::make<DepthStep>(false)) {
    terrain->findOpaqueTiles();
    terrain->addChild(engine::make<CoverEnd>(), k_switchOffZ);
}

void TerrainOcclusion::draw(engine::Renderer& renderer, const engine::Mat4& transform) {
    const std::optional<engine::Mat4> layerTransform = findLayerTransform(transform);
    if (!layerTransform || !hidesBehindItsTiles()) return;
    const std::vector<engine::Quad> quads = layer->findOpaqueQuads(*layerTransform, renderer.getView());
    if (quads.empty()) return;

    renderer.addCustom(*coverWriting, transform);
    renderer.addQuads({nullptr, cover, engine::k_blendOff, getGlobalZOrder()}, quads, *layerTransform);
    renderer.addCustom(*hiddenTesting, transform);
    renderer.beginCover(quads, *layerTransform);
}

// Multiplied from the top down, as the visit does, so that the quads' corners come out as the very numbers of the
// tiles' own.
std::optional<engine::Mat4> TerrainOcclusion::findLayerTransform(const engine::Mat4& parentTransform) const {
    std::vector<const engine::Node*> line;
    for (const engine::Node* node = layer.get(); node != getParent(); node = node->getParent()) {
        if (!node || !node->isVisible()) return std::nullopt;
        line.push_back(node);
    }
    engine::Mat4 transform = parentTransform;
    for (auto node = line.rbegin(); node != line.rend(); ++node)
        transform = transform * (*node)->getNodeToParentTransform();
    return transform;
}

bool TerrainOcclusion::hidesBehindItsTiles() const {
    return layer->getDisplayedOpacity() == 255 && !layer->getMaterial();
}
