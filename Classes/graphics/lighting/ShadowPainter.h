#pragma once

#include <box2d/b2_math.h>

#include <span>

class b2Body;
class GLESRenderer;

constexpr int k_maxShadowVertices = 8;

/// Turns a vector counter-clockwise.
b2Vec2 rotate2DVector(const b2Vec2& vector, float radians);
/// Goes on from a point, straight away from the light.
b2Vec2 projectPoint(const b2Vec2& point, const b2Vec2& light, float length);
/// The area between an edge and an arc around the light. Returns the number of vertices.
int computeShadowPolygon(const b2Vec2& light, const b2Vec2& a, const b2Vec2& b, float length,
                         std::span<b2Vec2, k_maxShadowVertices> vertices);

/// Appends the shadows that bodies cast in one light to the renderer's open batch, which has the penumbra texture.
/// Sensors cast none.
class ShadowPainter {
public:
    ShadowPainter(GLESRenderer& batchRenderer, const b2Vec2& lightPosition, float shadowLength)
        : renderer(batchRenderer), light(lightPosition), length(shadowLength) {}

    /// The full shadow. It starts at the edges that face the light, so a body lies in its own.
    void renderUmbra(std::span<const b2Body* const> bodies) const;
    /// The soft wedges on both sides of it.
    void renderPenumbra(std::span<const b2Body* const> bodies) const;

private:
    using Outline = std::span<const b2Vec2>;

    /// How one kind of shadow is drawn for each kind of shape.
    struct Pass {
        void (ShadowPainter::*circle)(const b2Vec2& centre, float radius) const;
        void (ShadowPainter::*line)(const b2Vec2& from, const b2Vec2& to) const;
        void (ShadowPainter::*polygon)(Outline corners) const;
    };

    void render(std::span<const b2Body* const> bodies, const Pass& pass) const;
    bool facesLight(const b2Vec2& from, const b2Vec2& to) const;
    void renderCircleShadow(const b2Vec2& centre, float radius) const;
    void renderLineShadow(const b2Vec2& from, const b2Vec2& to) const;
    void renderPolygonShadow(Outline corners) const;
    void renderCirclePenumbra(const b2Vec2& centre, float radius) const;
    void renderLinePenumbra(const b2Vec2& from, const b2Vec2& to) const;
    void renderPolygonPenumbra(Outline corners) const;
    void renderWedge(const b2Vec2& corner, const b2Vec2& inside) const;

    GLESRenderer& renderer;
    b2Vec2 light;
    float length;
};
