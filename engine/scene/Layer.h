#pragma once

#include "engine/render/Gl.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node of the window's size, placed by its lower left corner.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color4 fill) { return make<ColorLayer>(fill); }
    static ColorLayer* create(Color4 fill, Size size);
    explicit ColorLayer(Color4 fill);

    void setBlend(Blend value) { blend = value; }
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    Blend blend = k_blendStraightAlpha;
};

/// The root of what the stage shows.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
    /// A scene with one child.
    static Scene* createWith(Node* content);
};

}
