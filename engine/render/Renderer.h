#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Matrix.h"
#include "engine/base/Ref.h"
#include "engine/render/Gl.h"
#include "engine/render/HiddenTiles.h"
#include "engine/render/Quad.h"

namespace engine {

class Material;
class Node;

/// An upright quad. `uv` has its origin at the picture's top left.
Quad makeQuad(const Rect& rect, const Rect& uv, Color4 color);
/// A tint and an opacity as the vertex colour of a premultiplied picture.
Color4 premultiplied(Color3 color, int opacity);

/// How queued geometry is painted. Neighbours in the queue with equal paint are one draw call.
struct Paint {
    const Texture* texture = nullptr;
    const Material* material = nullptr;  // null: the texture times the vertex colour, or that colour alone
    Blend blend = k_blendPremultiplied;
    float globalZ = 0.0f;

    bool operator==(const Paint&) const = default;
};

/// Where a pass draws, and which world rectangle its viewport shows.
struct RenderTarget {
    GLuint framebuffer = 0;
    std::array<int, 2> pixelSize{};
    Rect view;
    std::optional<Color4F> clearColor;
    bool depthBuffer = false;  // cleared, to the far plane, as the pass begins
};

/// The ordered queue of drawing commands. A pass collects commands and draws them when it ends; passes nest.
class Renderer {
public:
    /// The vertices are copied. A quad that lies outside the view is dropped.
    void addQuad(const Paint& paint, const Quad& quad, const Mat4& transform);
    void addQuads(const Paint& paint, std::span<const Quad> quads, const Mat4& transform);
    void addTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const GLushort> indices,
                      const Mat4& transform);
    /// Has node.onDraw(transform) called at this place in the queue.
    void addCustom(Node& node, const Mat4& transform);
    /// Until endCover or the pass's end, all that is queued is drawn behind these quads, which do not overlap, and
    /// the depth test hides it there: quads queued meanwhile are left out of the tiles that the cover hides wholly.
    void beginCover(std::span<const Quad> quads, const Mat4& transform);
    void endCover();

    void beginPass(const RenderTarget& target);
    void endPass();
    /// The world rectangle that the current pass shows: what lies outside need not be queued.
    const Rect& getView() const;
    Mat4 getProjection() const;

    /// Off, every command still runs but hardly a pixel is filled: for long runs that nobody watches.
    void setRasterizing(bool on) { rasterizing = on; }
    bool isRasterizing() const { return rasterizing; }
    /// Off, the view reaches everywhere and no cover hides a tile, so that nothing is left out for lying outside the
    /// view or behind the terrain.
    void setCulling(bool on) { culling = on; }
    bool isCulling() const { return culling; }
    void countDrawCall(int vertexCount);
    void resetStatistics();
    /// Deletes its buffers, for the end of the GL context that holds them; the next pass makes new ones.
    void releaseBuffers();
    int getDrawCalls() const { return drawCalls; }
    int getDrawnVertices() const { return drawnVertices; }

private:
    struct Command {
        Paint paint;
        int firstVertex = 0;  // what its indices count from
        int firstIndex = 0;
        int indexCount = 0;
        Ref<Node> customNode;
        int customTransform = 0;
    };

    struct Pass {
        RenderTarget target;
        std::vector<Command> commands;
        std::vector<Vertex> vertices;   // in world points
        std::vector<GLushort> indices;  // three to a triangle
        std::vector<Mat4> customTransforms;
        HiddenTiles hidden;
        bool drawing = false;  // its commands are running, so its target is bound
    };

    Pass& currentPass() { return passes[depth - 1]; }
    /// Room for the vertices that the indices, counted from the first of them, pick out.
    Vertex* append(const Paint& paint, std::size_t vertexCount, std::span<const GLushort> indices);
    void bindTarget(const RenderTarget& target) const;
    void clearTarget(const RenderTarget& target) const;
    void upload(const Pass& pass);
    void appendQuad(const Paint& paint, const Quad& quad);
    void drawGeometry(const Pass& pass, const Command& command);

    static constexpr int k_maxNesting = 8;

    std::array<Pass, k_maxNesting> passes;
    int depth = 0;
    int drawCalls = 0;
    int drawnVertices = 0;
    bool rasterizing = true;
    bool culling = true;
    // The geometry of one pass, handed to the driver once rather than once a command.
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    const Pass* uploaded = nullptr;  // whose geometry the buffers hold: a custom command may draw a pass of its own
    std::vector<Quad> pieces;        // of a quad cut around hidden tiles
};

Renderer& renderer();

}
