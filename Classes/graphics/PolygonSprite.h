#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

class b2Body;

/// Any simple outline, filled with a repeating texture.
class FilledPolygon : public engine::Node {
public:
    void initWithPointsAndTexture(const std::vector<engine::Vec2>& outline, engine::Texture* picture);
    engine::Texture* getTexture() const { return texture; }
    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;

protected:
    virtual void calculateTextureCoordinates() = 0;

    std::vector<engine::Vertex> vertices;

private:
    std::vector<GLushort> indices;
    engine::Ref<engine::Texture> texture;
};

/// A body's first polygon, with a texture that is centred on the body.
class PolygonSprite : public FilledPolygon {
public:
    /// The scale is in repeats of the texture per pixel.
    static PolygonSprite* create(const b2Body* body, float textureScale, engine::Texture* texture) {
        return engine::make<PolygonSprite>(body, textureScale, texture);
    }
    static PolygonSprite* create(const b2Body* body, float textureScale, const std::string& file) {
        return create(body, textureScale, engine::textures::get(file));
    }
    static PolygonSprite* create(const b2Body* body, const PolygonSprite* other) {
        return create(body, other->textureScale, other->getTexture());
    }
    PolygonSprite(const b2Body* body, float textureScale, engine::Texture* texture);

    float getTextureScale() const { return textureScale; }

private:
    void calculateTextureCoordinates() override;

    float textureScale;
};
