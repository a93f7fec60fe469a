#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_draw.h>

#include <array>

#include "engine/base/Matrix.h"
#include "engine/base/Ref.h"
#include "engine/render/Gl.h"

namespace engine {
class Material;
}

using b2Color4f = engine::Color4F;

/// Draws shapes from a node's onDraw, with the blend function that the caller has set. Open a batch, append to it
/// with the "Efficient" calls, and flush. It is also the physics' debug draw, whose shapes appear at once.
class GLESRenderer : public b2Draw {
public:
    GLESRenderer();

    void setTransform(const engine::Mat4& matrix) { transform = matrix; }
    /// The texture may be null. Coordinates are metres unless `inPixels`.
    void prepareToRender(const engine::Mat4& matrix, const engine::Texture* batchTexture, bool inPixels);
    void prepareToRenderLight(const engine::Mat4& matrix, const engine::Texture* batchTexture, bool inPixels);
    /// Draws the batch, but does not empty it.
    void flush();

    // Polygons are convex and have a colour for each vertex. One too large for a batch is left out.
    void DrawTexturedPolygonEfficient(const b2Vec2* vertices, int count, const b2Vec2* texCoords,
                                      const b2Color4f* colors);
    void DrawSolidPolygonEfficient(const b2Vec2* vertices, int count, const b2Color4f* colors);
    void DrawSolidCircleEfficient(const b2Vec2& centre, float radius, const b2Color4f& centreColor,
                                  const b2Color4f& rimColor, int segments);
    /// Counter-clockwise from the start to the end angle.
    void DrawSolidSemicircleEfficient(const b2Vec2& centre, float radius, const b2Color4f& centreColor,
                                      const b2Color4f& rimColor, int segments, float startAngle, float endAngle);
    void DrawPolygonEfficient(const b2Vec2* vertices, int count, const b2Color4f* colors);
    void DrawSegmentEfficient(const b2Vec2& from, const b2Vec2& to, const b2Color4f& color);

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    void DrawTransform(const b2Transform& pose) override;
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;
    void DrawAABB(const b2AABB& box, const b2Color& color);
    void DrawSolidSemicircle(const b2Vec2& centre, float radius, const b2Color& color, int segments, float startAngle,
                             float endAngle);

private:
    static constexpr int k_capacity = 128;

    struct BatchVertex {
        engine::Vec2 position;  // pixels
        engine::Vec2 texCoord;
        b2Color4f color;
    };

    struct Batch {
        std::array<BatchVertex, k_capacity> vertices;
        int count = 0;
    };

    void initShader();
    void render(const engine::Material& material) const;
    bool makeRoom(const Batch& batch, int needed, bool keepLook);
    void append(Batch& batch, const b2Vec2& position, const b2Color4f& color, const b2Vec2& texCoord) const;
    void appendFan(const b2Vec2* vertices, int count, const b2Vec2* texCoords, const b2Color4f* colors);
    void drawAtOnce(GLenum mode, const b2Vec2* vertices, int count, const b2Color4f& color) const;

    engine::Ref<engine::Material> uniformColorMaterial;
    engine::Ref<engine::Material> colorMaterial;
    engine::Ref<engine::Material> texturedMaterial;
    engine::Ref<engine::Material> lightMaterial;
    Batch triangles;
    Batch lines;
    const engine::Texture* texture = nullptr;
    bool lightMode = false;
    bool pixelCoordinates = false;
    engine::Mat4 transform = engine::k_identity;
};
