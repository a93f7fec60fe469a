/*
 * Holds a dust emitter and, on each active update, moves it down the owner's grid column to the
 * first blocked node.
 */
#include "views/DustRenderer.h"

#include "core/GameObjectManager.h"
#include "core/Units.h"
#include "level/LevelGrid.h"

namespace Components {

DustRenderer::DustRenderer(GameObject* owner, float scale)
    : RenderComponent(owner), emitter(addToLevel(engine::ParticleEmitter::create("particles/dust.plist"))) {
    emitter->setScale(scale);
    emitter->setPosition(toPixels(owner->getWorldPos()));
}

void DustRenderer::update(float) {
    const LevelGrid* grid = GameObjectManager::getInstance()->getLevelGrid();
    int column = 0;
    int row = 0;
    // When the lookup fails, the emitter keeps its last position.
    if (!isActive() || !grid->getNodeIndexFromPosition(owner->getWorldPos(), &column, &row)) return;
    const int lastRow = LevelGrid::s_mapHeight - 1;
    // The search starts one row below the owner, capped at the last row, which counts as ground
    // even if it is open.
    row = std::min(row + 1, lastRow);
    while (row < lastRow && !grid->getNode(column, row)->blocked) ++row;
    const LevelNode* ground = grid->getNode(column, row);
    emitter->setPosition(toPixels(b2Vec2(ground->x, ground->y)));
}

}
