#pragma once

#include "engine/scene/Layer.h"

/// The layer behind the level. The DOFNodes in it go out of focus as the camera zooms in.
class BkgLayer : public engine::Layer {
public:
    static BkgLayer* create(engine::Node* zoomNode) { return engine::make<BkgLayer>(zoomNode); }
    explicit BkgLayer(engine::Node* zoomNode);

    void update(float dt) override;

private:
    static void visitAllChildrens(const engine::Node& node, float blur);

    engine::Weak<engine::Node> zoomNode;
};
