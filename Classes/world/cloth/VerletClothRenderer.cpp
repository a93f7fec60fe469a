/*
 * Lays out one vertex for each particle and two triangles for each cell of the grid, then copies
 * just the positions at each draw. It relies on the cloth keeping its size and its order, row by
 * row.
 */
#include "world/cloth/VerletClothRenderer.h"

#include "core/Units.h"
#include "world/cloth/VerletCloth.h"

namespace {
constexpr engine::Color4 k_clothColor{255, 0, 0, 255};
}

VerletClothRenderer::VerletClothRenderer(const VerletCloth* shown)
    : cloth(shown), vertices(shown->getParticles().size(), {{}, {}, k_clothColor}) {
    const int columns = cloth->getColumns();
    for (int row = 0; row + 1 < cloth->getRows(); ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            // With 4 columns, the cell at row 1, column 2 gives the triangles 6, 10, 7 and 10, 11,
            // 7.
            for (int corner : {0, columns, 1, columns, columns + 1, 1})
                indices.push_back(static_cast<GLushort>(row * columns + column + corner));
        }
    }
}

void VerletClothRenderer::draw(engine::Renderer& renderer, const engine::Mat4& transform) {
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i].position = toPixels(cloth->getParticles()[i].position);
    renderer.addTriangles({.globalZ = getGlobalZOrder()}, vertices, indices, transform);
}
