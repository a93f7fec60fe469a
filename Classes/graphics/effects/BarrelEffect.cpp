/*
 * Lowers each vertex of a grid node by the square of its distance from the centre, and only when
 * the centre or the target has changed.
 */
#include "graphics/effects/BarrelEffect.h"

#include "engine/scene/GridNode.h"

using namespace engine;

namespace {

constexpr float k_sinkPerSquarePoint = 0.0003f;

}

void BarrelEffect::setPosition(Vec2 point) {
    if (point == centre) return;
    centre = point;
    dirty = true;
}

void BarrelEffect::start(Node* node) {
    Action::start(node);
    if (auto* gridNode = dynamic_cast<GridNode*>(node)) gridNode->setGridSize(grid.columns, grid.rows);
    dirty = true;
}

void BarrelEffect::update(float) {
    auto* node = dynamic_cast<GridNode*>(target);
    if (!node || !std::exchange(dirty, false)) return;
    for (int row = 0; row <= grid.rows; ++row) {
        for (int column = 0; column <= grid.columns; ++column) {
            // Starts from the flat grid, so that repeated bends do not add up. A vertex 100 points
            // from the centre sinks by 3.
            glm::vec3 point = node->getFlatVertex(column, row);
            point.z -= (centre - Vec2{point.x, point.y}).lengthSquared() * k_sinkPerSquarePoint;
            node->vertex(column, row) = point;
        }
    }
}
