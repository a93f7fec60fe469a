/*
 * Draws the children into a picture of the window, then draws that picture through a mesh whose
 * points callers may move. setGridSize() lays the points out row by row, columns + 1 to a row, and
 * each visit projects them afresh.
 */
#include "engine/scene/GridNode.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace engine {
namespace {
// Half the height over the tangent of 30 degrees, 0.5 / 0.577, so that a point at z 0 stays where
// it is.
constexpr float k_eyeDistancePerHeight = 0.866f;  // a 60 degree field of view
constexpr Color4F k_transparent{0.0f, 0.0f, 0.0f, 0.0f};
}

void GridNode::setGridSize(int columnCount, int rowCount) {
    columns = std::max(columnCount, 1);
    rows = std::max(rowCount, 1);
    if (!picture) picture = RenderTexture::create(stage().getWindowSize());
    vertices.clear();
    indices.clear();
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const int here = static_cast<int>(vertices.size());
            const int above = here + columns + 1;
            vertices.push_back(getFlatVertex(column, row));
            // Points of the last row and column start no cell. With 2 columns, point 0 gives the
            // triangles 0, 1, 3 and 3, 1, 4.
            if (row == rows || column == columns) continue;
            for (int index : {here, here + 1, above, above, here + 1, above + 1}) indices.push_back(index);
        }
    }
}

glm::vec3 GridNode::getFlatVertex(int column, int row) const {
    const Size window = stage().getWindowSize();
    return {window.width * column / columns, window.height * row / rows, 0.0f};
}

std::vector<Vertex> GridNode::projectedVertices() const {
    const Size window = stage().getWindowSize();
    const float eye = window.height * k_eyeDistancePerHeight;
    std::vector<Vertex> projected;
    projected.reserve(vertices.size());
    for (int i = 0; const glm::vec3& point : vertices) {
        // A z of half the eye's distance doubles the offset from the centre. The lower limit of 1
        // keeps the divisor positive for points at or behind the eye.
        const Vec2 fromCenter = (Vec2{point.x, point.y} - window.center()) * (eye / std::max(eye - point.z, 1.0f));
        // Taken from the point's index, not its position, so the picture stretches with the moved
        // points.
        const Vec2 uv{static_cast<float>(i % (columns + 1)) / columns, static_cast<float>(i / (columns + 1)) / rows};
        projected.push_back({window.center() + fromCenter, uv, {}});
        ++i;
    }
    return projected;
}

void GridNode::visit(Renderer& renderer, const Mat4& parentTransform) {
    if (!picture || !isVisible()) return Node::visit(renderer, parentTransform);
    picture->begin(k_transparent);
    Node::visit(renderer, parentTransform);
    picture->end();
    // The points are in world points already, hence the identity transform.
    renderer.addTriangles({.texture = picture->getTexture(), .globalZ = getGlobalZOrder()}, projectedVertices(),
                          indices, k_identity);
}

}
