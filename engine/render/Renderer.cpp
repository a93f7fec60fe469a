/*
 * Collects geometry into batches for each pass and draws them when the pass ends. The add methods
 * move vertices into world points and append them to the innermost open pass, so they need a
 * beginPass before them and an endPass after. endPass binds and clears the target, orders the
 * commands by globalZ, and either draws each batch or calls its node. All passes share one vertex
 * and one index buffer, and `uploaded` tells whose geometry these hold.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstddef>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/Lasting.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {
// Two triangles over the corner order of Quad: bottom left, bottom right, top left, then top left,
// bottom right, top right. They share the diagonal from corner 1 to corner 2.
constexpr std::array<GLushort, 6> k_quadCorners{0, 1, 2, 2, 1, 3};
// What the indices of one command can reach.
constexpr std::size_t k_maxCommandVertices = std::size_t{1} << 16;
// Further than any level reaches, in points.
constexpr float k_far = 1e7f;
constexpr Rect k_everywhere{{-k_far, -k_far}, {2.0f * k_far, 2.0f * k_far}};

// Compares the box around the corners, so a rotated quad may be kept although it misses the view,
// but one that shows is not dropped. A quad that only touches the edge counts as inside.
bool isOutside(const Quad& quad, const Rect& view) {
    const auto& [a, b, c, d] = quad;
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x, d.position.x});
    const auto [bottom, top] = std::minmax({a.position.y, b.position.y, c.position.y, d.position.y});
    return right < view.minX() || left > view.maxX() || top < view.minY() || bottom > view.maxY();
}

Vertex transformed(Vertex vertex, const Mat4& transform) {
    vertex.position = transformPoint(transform, vertex.position);
    return vertex;
}

Quad placedQuad(const Quad& quad, const Mat4& transform) {
    Quad placed;
    std::ranges::transform(quad, placed.begin(), [&](const Vertex& corner) { return transformed(corner, transform); });
    return placed;
}
}

// World y points up while v runs down the picture, so the bottom corners take the largest v. With
// a uv from (0, 0) to (1, 1), the bottom left corner gets (0, 1) and the top left (0, 0).
Quad makeQuad(const Rect& rect, const Rect& uv, Color4 color) {
    return {{{{rect.minX(), rect.minY()}, {uv.minX(), uv.maxY()}, color},
             {{rect.maxX(), rect.minY()}, {uv.maxX(), uv.maxY()}, color},
             {{rect.minX(), rect.maxY()}, {uv.minX(), uv.minY()}, color},
             {{rect.maxX(), rect.maxY()}, {uv.maxX(), uv.minY()}, color}}};
}

// Opacity runs from 0 to 255; beyond that the cast to a byte would wrap. A channel of 200 at
// opacity 128 becomes 100, and alpha comes out as the opacity itself.
Color4 premultiplied(Color3 color, int opacity) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>(channel * opacity / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(255)};
}

Renderer& renderer() {
    static Lasting<Renderer> instance;
    return *instance;
}

// Extends the last command if its paint is equal and its vertices stay within reach of 16-bit
// indices, and opens a new one otherwise. Two quads of equal paint become one command: the second
// starts at vertex 4 and its indices turn into 4, 5, 6, 6, 5, 7. A single call may bring at most
// 65536 vertices, since it is never split. The returned pointer is good only until the next
// append, which may move the vertices.
Vertex* Renderer::append(const Paint& paint, std::size_t vertexCount, std::span<const GLushort> indices) {
    Pass& pass = currentPass();
    const std::size_t first = pass.vertices.size();
    const Command* last = pass.commands.empty() ? nullptr : &pass.commands.back();
    if (!last || last->customNode || last->paint != paint ||
        first + vertexCount - last->firstVertex > k_maxCommandVertices) {
        pass.commands.push_back({paint, static_cast<int>(first), static_cast<int>(pass.indices.size()), 0, nullptr});
    }
    // Looked up again because push_back may have moved the commands, leaving `last` dangling.
    Command& command = pass.commands.back();
    const auto offset = static_cast<GLushort>(first - command.firstVertex);
    for (GLushort index : indices) pass.indices.push_back(static_cast<GLushort>(offset + index));
    command.indexCount += static_cast<int>(indices.size());
    pass.vertices.resize(first + vertexCount);
    return pass.vertices.data() + first;
}

void Renderer::addQuad(const Paint& paint, const Quad& quad, const Mat4& transform) {
    const Quad placed = placedQuad(quad, transform);
    if (isOutside(placed, getView())) return;
    const HiddenTiles& hidden = currentPass().hidden;
    if (hidden.empty()) return appendQuad(paint, placed);
    // The list is a member so that its memory is reused from quad to quad. appendQuad does not
    // touch it, so the loop below can walk it while queueing.
    pieces.clear();
    hidden.cut(placed, pieces);
    for (const Quad& piece : pieces) appendQuad(paint, piece);
}

void Renderer::appendQuad(const Paint& paint, const Quad& quad) {
    std::ranges::copy(quad, append(paint, quad.size(), k_quadCorners));
}

void Renderer::addQuads(const Paint& paint, std::span<const Quad> quads, const Mat4& transform) {
    for (const Quad& quad : quads) addQuad(paint, quad, transform);
}

// Triangles are tested neither against the view nor against the cover, unlike quads, and go into
// the queue whole.
void Renderer::addTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const GLushort> indices,
                            const Mat4& transform) {
    if (indices.empty()) return;
    Vertex* vertex = append(paint, vertices.size(), indices);
    for (const Vertex& corner : vertices) *vertex++ = transformed(corner, transform);
}

void Renderer::addCustom(Node& node, const Mat4& transform) {
    Pass& pass = currentPass();
    // The command keeps an index rather than a pointer, because customTransforms may move as it
    // grows. It also ends the current batch: geometry queued after it starts a new command, even
    // with the same paint as before.
    pass.commands.push_back({.paint = {.globalZ = node.getGlobalZOrder()},
                             .customNode = &node,
                             .customTransform = static_cast<int>(pass.customTransforms.size())});
    pass.customTransforms.push_back(transform);
}

// The cover affects only quads queued after this call, and a second call replaces the first cover.
// With culling off the hidden tiles stay empty, so addQuad queues its quads uncut.
void Renderer::beginCover(std::span<const Quad> quads, const Mat4& transform) {
    if (!culling) return;
    std::vector<Quad> placed;
    placed.reserve(quads.size());
    for (const Quad& quad : quads) placed.push_back(placedQuad(quad, transform));
    Pass& pass = currentPass();
    pass.hidden = HiddenTiles(placed, pass.target.view, pass.target.pixelSize);
}

void Renderer::endCover() {
    currentPass().hidden = {};
}

void Renderer::beginPass(const RenderTarget& target) {
    // Only the target needs setting, as endPass leaves the rest of the slot empty. At most eight
    // passes can be open at once: at() throws on the ninth.
    passes.at(depth++).target = target;
}

// An inner pass is drawn before any of the pass around it, so each target is bound, and filled, just once.
void Renderer::endPass() {
    Pass& pass = currentPass();
    // Binding comes first because glClear acts on the bound framebuffer and respects the scissor
    // box that bindTarget sets.
    bindTarget(pass.target);
    clearTarget(pass.target);

    const auto globalZ = [](const Command& command) { return command.paint.globalZ; };
    // The sort must be stable so that commands of equal globalZ keep the order they were queued
    // in: 0, 1, 0 becomes 0, 0, 1 with the first 0 still ahead. Batches that become neighbours
    // this way are not merged.
    if (!std::ranges::is_sorted(pass.commands, {}, globalZ)) std::ranges::stable_sort(pass.commands, {}, globalZ);
    pass.drawing = true;
    // A node's onDraw may queue only into a pass that it begins itself. Adding to this one could
    // move the commands while the loop is reading them.
    for (const Command& command : pass.commands) {
        if (command.customNode) {
            command.customNode->onDraw(pass.customTransforms[command.customTransform]);
        } else {
            drawGeometry(pass, command);
        }
    }
    // The next pass at this depth reuses the same Pass object, so a pointer left here would match
    // it and its new geometry would not be uploaded. An inner pass resets it as well, which makes
    // the outer pass upload its own geometry again.
    uploaded = nullptr;
    pass.drawing = false;

    pass.commands.clear();
    pass.vertices.clear();
    pass.indices.clear();
    pass.customTransforms.clear();
    pass.hidden = {};
    // A pass that is still being queued binds its target when it is drawn.
    if (--depth > 0 && currentPass().drawing) bindTarget(currentPass().target);
}

void Renderer::bindTarget(const RenderTarget& target) const {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.pixelSize[0], target.pixelSize[1]);
    // What an update draws into a texture is always filled: drawing the screen afresh would not bring it back.
    const bool partOfScreen = passes.front().target.framebuffer == 0;
    if (rasterizing || !partOfScreen) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    // An empty scissor box stops every pixel, clears included, while the GL calls still run.
    glScissor(0, 0, 0, 0);
}

// Colour and depth are cleared together: the driver fills both in one go.
void Renderer::clearTarget(const RenderTarget& target) const {
    GLbitfield buffers = 0;
    if (const std::optional<Color4F>& clear = target.clearColor) {
        glClearColor(clear->r, clear->g, clear->b, clear->a);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    if (target.depthBuffer) {
        // A command may have left depth writes off, which would keep the clear out too.
        glDepthMask(GL_TRUE);
        glClearDepthf(1.0f);
        buffers |= GL_DEPTH_BUFFER_BIT;
    }
    if (buffers) glClear(buffers);
}

void Renderer::upload(const Pass& pass) {
    uploaded = &pass;
    // Both buffers are made and deleted together, so a zero vertexBuffer stands for both being
    // absent.
    if (!vertexBuffer) {
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
    }
    const auto fill = [](GLenum target, GLuint buffer, const auto& data) {
        glBindBuffer(target, buffer);
        glBufferData(target, static_cast<GLsizeiptr>(std::span(data).size_bytes()), data.data(), GL_STREAM_DRAW);
    };
    fill(GL_ARRAY_BUFFER, vertexBuffer, pass.vertices);
    fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, pass.indices);
}

// The first geometry command of a pass uploads everything the pass queued, and later ones reuse it
// until an inner pass takes over the buffers.
void Renderer::drawGeometry(const Pass& pass, const Command& command) {
    if (uploaded != &pass) upload(pass);
    const Paint& paint = command.paint;
    if (paint.material) {
        // The vertices were moved into world points when they were queued, so the model-view
        // transform must be the identity here or they would be transformed twice.
        paint.material->apply(k_identity);
    } else {
        programs::get(paint.texture ? BuiltIn::TextureColor : BuiltIn::VertexColor)->use(k_identity);
    }
    gl::bindTexture(paint.texture);
    gl::setBlend(paint.blend);
    // Offsets into the buffers, which hold what the pass queued.
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    // The arrays start at the command's first vertex, because its indices count from there rather
    // than from the start of the buffer. Indices are placed in the same way: a firstIndex of 12
    // lies 24 bytes in.
    const std::size_t first = command.firstVertex * sizeof(Vertex);
    gl::setArrays({at(first + offsetof(Vertex, position)), at(first + offsetof(Vertex, texCoord)),
                   at(first + offsetof(Vertex, color)), GL_UNSIGNED_BYTE, sizeof(Vertex), vertexBuffer});
    gl::drawElements(GL_TRIANGLES, command.indexCount,
                     static_cast<const GLushort*>(at(command.firstIndex * sizeof(GLushort))), indexBuffer);
}

void Renderer::releaseBuffers() {
    if (!vertexBuffer) return;
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    // Zero tells the next upload to generate buffers again.
    vertexBuffer = indexBuffer = 0;
}

const Rect& Renderer::getView() const {
    if (!culling) return k_everywhere;
    return passes[std::max(depth - 1, 0)].target.view;
}

Mat4 Renderer::getProjection() const {
    const Rect& view = getView();
    return glm::ortho(view.minX(), view.maxX(), view.minY(), view.maxY());
}

void Renderer::countDrawCall(int vertexCount) {
    ++drawCalls;
    drawnVertices += vertexCount;
}

void Renderer::resetStatistics() {
    drawCalls = drawnVertices = 0;
}

}
