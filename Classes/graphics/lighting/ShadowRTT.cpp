#include "graphics/lighting/ShadowRTT.h"

#include "core/GraphicsManager.h"
#include "graphics/RenderCommandNodes.h"
#include "graphics/lighting/Box2dShadowEngine.h"

namespace {

/// Draws the lights where the camera shows them.
class ShadowNode : public RenderCommandNode {
public:
    explicit ShadowNode(engine::Mat4 screenToLightMap) : shrink(screenToLightMap) {}

    void onDraw(const engine::Mat4&) override {
        const engine::Node* tiles = GraphicsManager::getInstance()->getTilesNode();
        Box2dShadowEngine::getInstance()->draw(shrink * tiles->getNodeToWorldTransform());
    }

private:
    engine::Mat4 shrink;
};

}

ShadowRTT::ShadowRTT(engine::Size screen, b2World* world, GLESRenderer* renderer) : RenderTexture(screen * k_scale) {
    Box2dShadowEngine::getInstance(world, renderer);
    getTexture()->setFilter(engine::Filter::Linear);
    getTexture()->setWrap(engine::Wrap::Clamp);
    setAutoDraw(true);
    setScale(1.0f / k_scale);

    // The texture has a whole number of points, so it may be a little less than a quarter.
    engine::Mat4 shrink = engine::k_identity;
    shrink[0].x = std::trunc(screen.width * k_scale) / screen.width;
    shrink[1].y = std::trunc(screen.height * k_scale) / screen.height;
    addChild(engine::make<ShadowNode>(shrink));
}

ShadowRTT::~ShadowRTT() {
    Box2dShadowEngine::destroyInstance();
}

void ShadowRTT::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform) {
    // The shadow engine gathers shadows in the alpha channel, which starts clear.
    setClearColor(Box2dShadowEngine::getInstance()->ambientColor.withAlpha(0.0f));
    RenderTexture::visit(renderer, parentTransform);
}
