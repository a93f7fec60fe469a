/*
 * Sizes layers to the window and anchors them at the centre, and fills a colour layer's content
 * rectangle with one quad in its displayed colour and opacity.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer() {
    setContentSize(stage().getWindowSize());
    setAnchorPoint(k_anchorCenter);
    setIgnoreAnchorForPosition(true);
}

ColorLayer* ColorLayer::create(Color4 fill, Size size) {
    ColorLayer* layer = create(fill);
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color4 fill) {
    setColor({fill.r, fill.g, fill.b});
    setOpacity(fill.a);
}

void ColorLayer::draw(Renderer& renderer, const Mat4& transform) {
    const Color3 tint = getDisplayedColor();
    const Color4 fill{tint.r, tint.g, tint.b, static_cast<std::uint8_t>(getDisplayedOpacity())};
    // Under straight alpha a fill of alpha 0 leaves the target as it was, so no quad is queued;
    // with another blend it may still show.
    if (fill.a == 0 && blend == k_blendStraightAlpha) return;
    renderer.addQuad({.blend = blend, .globalZ = getGlobalZOrder()}, makeQuad({{}, getContentSize()}, {}, fill),
                     transform);
}

Scene* Scene::createWith(Node* content) {
    Scene* scene = create();
    scene->addChild(content);
    return scene;
}

}
