/*
 * Every frame turns the watched node's zoom, relative to the level's, into a blur for the tagged
 * pictures at any depth below the layer.
 */
#include "graphics/effects/BkgLayer.h"

#include "core/GraphicsManager.h"
#include "graphics/effects/DOFNode.h"

namespace {
constexpr float k_sharpZoom = 0.75f;  // of the level's zoom, at which the background is fully blurred
}

BkgLayer::BkgLayer(engine::Node* zoomNode) : zoomNode(zoomNode) {
    scheduleUpdate();
}

void BkgLayer::update(float /*dt*/) {
    const float levelZoom = GraphicsManager::getInstance()->getLevelZoom();
    if (!zoomNode || levelZoom <= 0.0f) return;
    // A relative zoom of 0.75 gives 0, 0.875 gives 0.5 and 1 gives 1; changeDOF clamps what lies
    // beyond.
    visitAllChildrens(*this, (zoomNode->getScale() / levelZoom - k_sharpZoom) / (1.0f - k_sharpZoom));
}

void BkgLayer::visitAllChildrens(const engine::Node& node, float blur) {
    for (engine::Node* child : node.getChildren()) {
        if (child->getTag() == DOFNode::k_tag) {
            if (auto* picture = dynamic_cast<DOFNode*>(child)) picture->changeDOF(blur);
        }
        visitAllChildrens(*child, blur);
    }
}
