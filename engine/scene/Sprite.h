#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Upright quads that cover the visible part of a picture: four corners each, in the order of Quad, in fractions of
/// its size from the lower left.
struct SpriteMesh {
    std::vector<Vec2> points;

    /// Covers the pixels whose alpha (0 to 1) exceeds the threshold, so that a mostly empty picture fills few.
    static SpriteMesh trace(const std::string& file, float alphaThreshold);
    /// The same from a picture in memory; safe on any thread.
    static SpriteMesh trace(const Image& image, float alphaThreshold);
    /// Covers these upright parts of the picture.
    static SpriteMesh covering(std::span<const Rect> parts);
};

/// A picture, anchored at its centre. A missing file or frame is logged and gives a blank sprite, never null.
/// Sprites of one atlas batch by themselves, so a plain Node serves as a batch node.
class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    static Sprite* create(const std::string& file) { return create(textures::get(file)); }
    static Sprite* create(Texture* texture) { return make<Sprite>(texture); }
    static Sprite* createWithFrame(const std::string& name) { return createWithFrame(frames::get(name)); }
    static Sprite* createWithFrame(SpriteFrame* frame) { return make<Sprite>(frame); }
    Sprite();
    explicit Sprite(Texture* texture);
    explicit Sprite(SpriteFrame* frame);

    /// These three also set the content size. A null or missing frame changes nothing.
    void setFrame(SpriteFrame* newFrame);
    void setFrame(const std::string& name) { setFrame(frames::get(name)); }
    void setTexture(Texture* texture);
    /// Shows this part of the texture, in points from its top left. Past the edges a repeating texture tiles.
    void setTextureRect(const Rect& points);
    Rect getTextureRect() const;
    SpriteFrame* getFrame() const { return frame; }
    Texture* getTexture() const { return frame->getTexture(); }
    void setMesh(SpriteMesh value) { mesh = std::move(value); }

    /// Mirrors the picture only, not the children.
    void setFlippedX(bool flip) { flippedX = flip; }
    void setFlippedY(bool flip) { flippedY = flip; }
    bool isFlippedX() const { return flippedX; }
    bool isFlippedY() const { return flippedY; }
    /// Multiplies the corners' colours, in the order of Quad.
    void setCornerColors(const std::array<Color4, 4>& colors) { cornerColors = colors; }

    void setBlend(Blend value) { blend = value; }
    Blend getBlend() const { return blend; }
    /// Null is the plain look.
    void setMaterial(Material* value) { material = value; }
    Material* getMaterial() const { return material; }

    /// The picture's corners in the sprite's own space, as they are drawn.
    Quad getQuad() const;
    Paint getPaint() const { return {getTexture(), material, blend, getGlobalZOrder()}; }
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    Ref<SpriteFrame> frame;
    Ref<Material> material;
    std::optional<SpriteMesh> mesh;
    std::optional<std::array<Color4, 4>> cornerColors;
    Blend blend = k_blendPremultiplied;
    bool flippedX = false;
    bool flippedY = false;
};

}
