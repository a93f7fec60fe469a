/*
 * Cuts an outline into convex pieces, splits these into triangles and fills them with a repeating
 * texture. The cutting is done in metres and the result kept in pixels. The derived class lays the
 * texture from the finished vertices, so that step comes last.
 */
#include "graphics/PolygonSprite.h"

#include <box2d/b2_body.h>

#include "core/Units.h"
#include "graphics/Box2DSprite.h"
#include "physics/ConvexPieces.h"

void FilledPolygon::initWithPointsAndTexture(const std::vector<engine::Vec2>& outline, engine::Texture* picture) {
    texture = picture;
    texture->setWrap(engine::Wrap::Repeat);
    Polygon metres;
    for (const engine::Vec2 point : outline) metres.push_back(toMetres(point));

    for (const Polygon& piece : convexPieces(metres)) {
        const std::size_t first = vertices.size();
        for (const b2Vec2& corner : piece) vertices.push_back({toPixels(corner), {}, {}});
        // A fan from the piece's first corner, which needs the piece to be convex: four corners
        // from index 10 give 10, 11, 12 and 10, 12, 13.
        for (std::size_t last = first + 2; last < vertices.size(); ++last) {
            for (const std::size_t index : {first, last - 1, last}) indices.push_back(static_cast<GLushort>(index));
        }
    }
    calculateTextureCoordinates();
}

void FilledPolygon::draw(engine::Renderer& renderer, const engine::Mat4& transform) {
    renderer.addTriangles({.texture = texture, .globalZ = getGlobalZOrder()}, vertices, indices, transform);
}

PolygonSprite::PolygonSprite(const b2Body* body, float scale, engine::Texture* picture) : textureScale(scale) {
    const auto polygons = polygonsOf(*body);
    if (!polygons.empty()) initWithPointsAndTexture(polygons.front(), picture);
    const engine::Vec2 centre = toPixels(body->GetLocalCenter());
    setAnchorPoint({centre.x / picture->getContentSize().width, centre.y / picture->getContentSize().height});
}

void PolygonSprite::calculateTextureCoordinates() {
    for (engine::Vertex& vertex : vertices) {
        // The body's origin gets the middle of the texture, and v falls as y rises. At a scale of
        // 0.01, a point 50 pixels to the right has u = 1.
        vertex.texCoord = {0.5f + textureScale * vertex.position.x, 0.5f - textureScale * vertex.position.y};
    }
}
