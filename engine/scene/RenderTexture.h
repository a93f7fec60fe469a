#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A texture to draw into, with a sprite, centred on the node, that shows it.
/// World point (x, y) lands on texture point (x, y). The texture is upside down: another sprite of it needs flipping.
class RenderTexture : public Node {
public:
    /// The size is in points, truncated to whole ones; the texture has that times the content scale in pixels.
    static RenderTexture* create(Size size, PixelFormat format = PixelFormat::RGBA8888) {
        return make<RenderTexture>(size, format);
    }
    explicit RenderTexture(Size size, PixelFormat format = PixelFormat::RGBA8888);
    ~RenderTexture() override;

    Sprite* getSprite() const { return sprite; }
    Texture* getTexture() const { return texture; }

    /// On, each frame clears the texture (given a clear colour) and draws the children into it, under this node's
    /// transform. Off, the children are not drawn.
    void setAutoDraw(bool on) { autoDraw = on; }
    void setClearColor(std::optional<Color4F> value) { clearColor = value; }
    const std::optional<Color4F>& getClearColor() const { return clearColor; }
    /// On, the whole design area is squeezed into the texture instead.
    void setKeepProjection(bool on) { keepProjection = on; }
    /// Gives the texture a depth buffer, cleared to the far plane each time that drawing into it begins.
    void addDepthBuffer();

    /// What is visited between these two is drawn into the texture, at end(). Also works from an update.
    void begin(std::optional<Color4F> clearTo = {});
    void end();
    /// Between begin() and end(): draws a node, as if it had no parent.
    void drawNode(Node& node);

    /// The right way up.
    Image readPixels() const;

    void visit(Renderer& renderer, const Mat4& parentTransform) override;

private:
    Ref<Texture> texture;
    Ref<Sprite> sprite;
    std::optional<Color4F> clearColor;
    Size pointSize;
    GLuint framebuffer = 0;
    GLuint depthBuffer = 0;
    bool autoDraw = false;
    bool keepProjection = false;
};

}
