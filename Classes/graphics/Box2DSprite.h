#pragma once

#include <box2d/b2_math.h>

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

class b2Body;

/// Shows the polygons that a body has when the sprite is made, textured or in one colour. Its maker places it.
class Box2DSprite : public engine::Node {
public:
    static Box2DSprite* create(const b2Body* body, engine::Texture* texture, float textureScale);
    static Box2DSprite* create(const b2Body* body, const std::string& file, float textureScale);
    /// With the other's texture or colour.
    static Box2DSprite* create(const b2Body* body, const Box2DSprite* other, float textureScale);
    static Box2DSprite* create(const b2Body* body, engine::Color4F color, float textureScale);
    static Box2DSprite* create(const b2Body* body, const std::vector<b2Vec2>& outline, engine::Color4F color,
                               const std::vector<std::string>& edgeFrames, float textureScale);
    Box2DSprite(const b2Body* body, engine::Texture* texture, engine::Color4F color, float textureScale);

    /// The texture repeats. Null shows the colour.
    void setTextures(engine::Texture* value);
    engine::Texture* getTexture() const { return texture; }
    /// Lines a closed outline, in metres, with frames picked at random.
    void addEdgeSprites(const std::vector<b2Vec2>& outline, const std::vector<std::string>& frameNames);

    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;
    void onDraw(const engine::Mat4& transform) override;

    const float textureScale;

private:
    struct Fan {
        std::vector<engine::Vec2> vertices;  // pixels
        std::vector<engine::Vec2> texCoords;
    };

    void updateBlendFunc();
    void calculateTextureCoordinates();
    void lineEdge(engine::Vec2 from, engine::Vec2 to, const std::vector<std::string>& frameNames);

    std::vector<Fan> fans;
    engine::Rect bounds;
    engine::Ref<engine::Texture> texture;
    engine::Ref<engine::Material> material;
    engine::Color4F fillColor;
    engine::Blend blend;
};

/// The corners of each polygon fixture of a body, in pixels around its origin.
std::vector<std::vector<engine::Vec2>> polygonsOf(const b2Body& body);
