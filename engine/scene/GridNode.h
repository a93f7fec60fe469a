#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/RenderTexture.h"

namespace engine {

/// Draws its children through a grid that spans the window; a vertex's z shows in perspective.
class GridNode : public Node {
public:
    static GridNode* create() { return make<GridNode>(); }

    /// Lays out a flat grid. Until then the children draw directly.
    void setGridSize(int columnCount, int rowCount);
    /// Column 0 to columns and row 0 to rows, in world points.
    glm::vec3 getFlatVertex(int column, int row) const;
    glm::vec3& vertex(int column, int row) { return vertices[row * (columns + 1) + column]; }

    void visit(Renderer& renderer, const Mat4& parentTransform) override;

private:
    std::vector<Vertex> projectedVertices() const;

    Ref<RenderTexture> picture;
    std::vector<glm::vec3> vertices;
    std::vector<GLushort> indices;
    int columns = 0;
    int rows = 0;
};

}
