#pragma once

#include "engine/scene/Layer.h"

class b2World;
class GLESRenderer;

/// A development aid: added to the tiles node, it shows the bodies, the cells, the path graph and the links.
class DebugPhysicsLayer : public engine::Layer {
public:
    static DebugPhysicsLayer* create(b2World* world, GLESRenderer* renderer) {
        return engine::make<DebugPhysicsLayer>(world, renderer);
    }
    DebugPhysicsLayer(b2World* world, GLESRenderer* renderer);
    ~DebugPhysicsLayer() override;

    void draw(engine::Renderer& queue, const engine::Mat4& transform) override;
    void onDraw(const engine::Mat4& transform) override;

    bool drawGrid = true;
    bool drawObjects = true;

private:
    b2World* world;
    GLESRenderer* renderer;
};
