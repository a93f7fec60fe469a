/*
 * Draws shapes in two ways. The "Efficient" methods collect coloured triangles and lines in two
 * batches, which flush() sends to GL; the Box2D debug callbacks go through drawAtOnce() and skip
 * the batches. prepareToRender() or prepareToRenderLight() must come before either, as they set
 * the transform, and they also choose the look of the batches. Round shapes are built as a Fan and
 * then drawn like polygons.
 */
#include "graphics/GLESRenderer.h"

#include <algorithm>

#include "core/Units.h"
#include "engine/render/Material.h"

using engine::BuiltIn;
using engine::Material;
namespace gl = engine::gl;

namespace {

constexpr float k_fullTurn = 2.0f * b2_pi;
constexpr int k_maxSegments = 40;
constexpr int k_debugCircleSegments = 16;
constexpr float k_axisLength = 0.4f;  // metres

/// A centre, followed by points on a circle around it.
struct Fan {
    // The array holds the centre and 41 rim points, so rimPoints must not exceed k_maxSegments +
    // 1.
    Fan(const b2Vec2& centre, float radius, float startAngle, float step, int rimPoints) : count(rimPoints + 1) {
        vertices[0] = centre;
        for (int i = 0; i < rimPoints; ++i) vertices[i + 1] = centre + radius * b2Rot(startAngle + i * step).GetXAxis();
    }

    static Fan sector(const b2Vec2& centre, float radius, int segments, float startAngle, float endAngle) {
        segments = std::clamp(segments, 1, k_maxSegments);
        float span = endAngle - startAngle;
        // Lifts a negative span into one turn: from 270 to 90 degrees the span is -180, which
        // becomes 180, so the sector runs on through 360. Positive spans stay as they are.
        if (span < 0.0f) span -= std::floor(span / k_fullTurn) * k_fullTurn;
        // One more point than segments, because both ends of the arc need one.
        return {centre, radius, startAngle, span / segments, segments + 1};
    }

    static Fan debugCircle(const b2Vec2& centre, float radius) {
        // Sixteen points, 22.5 degrees apart. The first is not repeated at the end, as
        // GL_LINE_LOOP closes the ring.
        return {centre, radius, 0.0f, k_fullTurn / k_debugCircleSegments, k_debugCircleSegments};
    }

    void appendTo(GLESRenderer& renderer, const b2Color4f& centreColor, const b2Color4f& rimColor) const {
        std::array<b2Color4f, k_maxSegments + 2> colors;
        colors.fill(rimColor);
        colors[0] = centreColor;
        renderer.DrawSolidPolygonEfficient(vertices.data(), count, colors.data());
    }

    const b2Vec2* rim() const { return &vertices[1]; }

    std::array<b2Vec2, k_maxSegments + 2> vertices;
    int count;
};

b2Color4f opaque(const b2Color& color) {
    return {color.r, color.g, color.b, 1.0f};
}

}

GLESRenderer::GLESRenderer() {
    initShader();
}

void GLESRenderer::initShader() {
    // Not shared, because drawAtOnce() changes its colour on each call.
    uniformColorMaterial = Material::create(engine::programs::get(BuiltIn::UniformColor));
    colorMaterial = Material::shared(BuiltIn::VertexColor);
    texturedMaterial = Material::shared(BuiltIn::TextureColor);
    lightMaterial = Material::shared(engine::programs::get("LightProgram", "light.frag"));
}

void GLESRenderer::prepareToRender(const engine::Mat4& matrix, const engine::Texture* batchTexture, bool inPixels) {
    transform = matrix;
    texture = batchTexture;
    pixelCoordinates = inPixels;
    lightMode = false;
    // Drops whatever was batched and not yet flushed.
    triangles.count = lines.count = 0;
}

void GLESRenderer::prepareToRenderLight(const engine::Mat4& matrix, const engine::Texture* batchTexture,
                                        bool inPixels) {
    prepareToRender(matrix, batchTexture, inPixels);
    // Set after the call, which clears it.
    lightMode = true;
}

void GLESRenderer::flush() {
    // Leaves the counts as they are, so a second flush would draw the same shapes again;
    // prepareToRender() is what empties the batches. Light mode takes precedence over a texture.
    render(lightMode ? *lightMaterial : texture ? *texturedMaterial : *colorMaterial);
}

void GLESRenderer::render(const Material& material) const {
    const auto draw = [&](const Batch& batch, GLenum mode) {
        if (batch.count == 0) return;
        const BatchVertex& first = batch.vertices[0];
        material.apply(transform);
        if (texture && mode == GL_TRIANGLES) gl::bindTexture(texture);
        // Position, texture coordinate and colour lie interleaved in a BatchVertex, so all three
        // pointers start in the first one and advance by its size.
        gl::setArrays({&first.position, &first.texCoord, &first.color, GL_FLOAT, sizeof first});
        gl::drawArrays(mode, batch.count);
    };
    // Triangles go first, so lines of the same flush lie over the fills whatever the order in
    // which they were added.
    draw(triangles, GL_TRIANGLES);
    draw(lines, GL_LINES);
}

/// Draws a batch that is too full and opens the next. False when even an empty one is too small.
bool GLESRenderer::makeRoom(const Batch& batch, int needed, bool keepLook) {
    // The comparison is strict: with a capacity of 100 and 90 vertices stored, 9 more fit, while
    // 10 cause a flush.
    if (batch.count + needed < k_capacity) return true;
    flush();
    const bool wasLight = lightMode;
    // Empties both batches, since flush() has drawn both. It also clears the light mode, which is
    // why that was saved above.
    prepareToRender(transform, keepLook ? texture : nullptr, pixelCoordinates);
    lightMode = keepLook && wasLight;
    return needed < k_capacity;
}

// Does not check the capacity, so callers go through makeRoom() first.
void GLESRenderer::append(Batch& batch, const b2Vec2& position, const b2Color4f& color, const b2Vec2& texCoord) const {
    const engine::Vec2 pixels = pixelCoordinates ? engine::Vec2{position.x, position.y} : toPixels(position);
    batch.vertices[batch.count++] = {pixels, {texCoord.x, texCoord.y}, color};
}

void GLESRenderer::appendFan(const b2Vec2* vertices, int count, const b2Vec2* texCoords, const b2Color4f* colors) {
    // n corners make n - 2 triangles of three vertices: 4 corners write 6, well within the 10
    // asked for here. A fan too large for an empty batch is not drawn.
    if (!makeRoom(triangles, 3 * count - 2, texCoords != nullptr)) return;
    for (int last = 2; last < count; ++last) {
        // All triangles share corner 0, so the outline must be convex or at least fully visible
        // from that corner, as a sector is from its centre.
        for (const int i : {0, last - 1, last}) {
            append(triangles, vertices[i], colors[i], texCoords ? texCoords[i] : b2Vec2_zero);
        }
    }
}

void GLESRenderer::DrawTexturedPolygonEfficient(const b2Vec2* vertices, int count, const b2Vec2* texCoords,
                                                const b2Color4f* colors) {
    appendFan(vertices, count, texCoords, colors);
}

void GLESRenderer::DrawSolidPolygonEfficient(const b2Vec2* vertices, int count, const b2Color4f* colors) {
    appendFan(vertices, count, nullptr, colors);
}

void GLESRenderer::DrawSolidCircleEfficient(const b2Vec2& centre, float radius, const b2Color4f& centreColor,
                                            const b2Color4f& rimColor, int segments) {
    // The lower limit of 2 keeps the divisor below from being zero. At the upper limit the centre,
    // 40 rim points and the closing point fill the 42 places exactly.
    segments = std::clamp(segments, 2, k_maxSegments);
    Fan fan(centre, radius, 0.0f, k_fullTurn / (segments - 1), segments);
    fan.vertices[fan.count++] = *fan.rim();
    fan.appendTo(*this, centreColor, rimColor);
}

void GLESRenderer::DrawSolidSemicircleEfficient(const b2Vec2& centre, float radius, const b2Color4f& centreColor,
                                                const b2Color4f& rimColor, int segments, float startAngle,
                                                float endAngle) {
    Fan::sector(centre, radius, segments, startAngle, endAngle).appendTo(*this, centreColor, rimColor);
}

void GLESRenderer::DrawPolygonEfficient(const b2Vec2* vertices, int count, const b2Color4f* colors) {
    if (!makeRoom(lines, 2 * count, false) || count < 2) return;
    for (int edge = 0; edge < count; ++edge) {
        // Three corners give the pairs 0-1, 1-2 and 2-0, so each corner is stored twice.
        for (const int i : {edge, (edge + 1) % count}) append(lines, vertices[i], colors[i], b2Vec2_zero);
    }
}

void GLESRenderer::DrawSegmentEfficient(const b2Vec2& from, const b2Vec2& to, const b2Color4f& color) {
    makeRoom(lines, 2, false);
    append(lines, from, color, b2Vec2_zero);
    append(lines, to, color, b2Vec2_zero);
}

void GLESRenderer::drawAtOnce(GLenum mode, const b2Vec2* vertices, int count, const b2Color4f& color) const {
    uniformColorMaterial->set("u_color", color);
    // The vertices stay in metres and the matrix scales them to pixels, whatever pixelCoordinates
    // says. Shapes drawn this way come before those still waiting in a batch, which then cover
    // them.
    uniformColorMaterial->apply(transform * engine::scaling(k_pixelsPerMetre));
    gl::setArrays({.positions = vertices});
    gl::drawArrays(mode, count);
}

void GLESRenderer::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    drawAtOnce(GL_LINE_LOOP, vertices, count, opaque(color));
}

void GLESRenderer::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    drawAtOnce(GL_TRIANGLE_FAN, vertices, count, {color.r / 2.0f, color.g / 2.0f, color.b / 2.0f, 0.5f});
    // Drawn after the half-transparent fill, so that the outline stays at full strength.
    DrawPolygon(vertices, count, color);
}

void GLESRenderer::DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) {
    // The temporary Fan lives until the call has returned, so the pointer into it stays valid. The
    // centre is left out, or the outline would run through it.
    DrawPolygon(Fan::debugCircle(centre, radius).rim(), k_debugCircleSegments, color);
}

void GLESRenderer::DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis, const b2Color& color) {
    DrawSolidPolygon(Fan::debugCircle(centre, radius).rim(), k_debugCircleSegments, color);
    DrawSegment(centre, centre + radius * axis, color);
}

void GLESRenderer::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
    const b2Vec2 ends[] = {from, to};
    drawAtOnce(GL_LINES, ends, 2, opaque(color));
}

void GLESRenderer::DrawTransform(const b2Transform& pose) {
    DrawSegment(pose.p, pose.p + k_axisLength * pose.q.GetXAxis(), {1.0f, 0.0f, 0.0f});
    DrawSegment(pose.p, pose.p + k_axisLength * pose.q.GetYAxis(), {0.0f, 1.0f, 0.0f});
}

void GLESRenderer::DrawPoint(const b2Vec2& point, float /*size*/, const b2Color& color) {
    drawAtOnce(GL_POINTS, &point, 1, opaque(color));
}

void GLESRenderer::DrawAABB(const b2AABB& box, const b2Color& color) {
    const auto& [low, high] = box;
    // Listed in order around the box, so that the loop does not cross itself.
    const b2Vec2 corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    DrawPolygon(corners, 4, color);
}

void GLESRenderer::DrawSolidSemicircle(const b2Vec2& centre, float radius, const b2Color& color, int segments,
                                       float startAngle, float endAngle) {
    const Fan fan = Fan::sector(centre, radius, segments, startAngle, endAngle);
    // Passes the centre too, so the outline includes the two straight sides of the sector.
    DrawSolidPolygon(fan.vertices.data(), fan.count, color);
}
