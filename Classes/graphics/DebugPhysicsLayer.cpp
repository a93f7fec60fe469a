/*
 * Draws the physics world and the game's debug shapes through one shared GLESRenderer. The
 * constructor hooks that renderer into the world, and the destructor unhooks it if the world still
 * exists.
 */
#include "graphics/DebugPhysicsLayer.h"

#include "ai/pathfinding/AStarPathFinder.h"
#include "core/GameObjectManager.h"
#include "engine/render/Renderer.h"
#include "graphics/GLESRenderer.h"
#include "level/LevelGrid.h"

DebugPhysicsLayer::DebugPhysicsLayer(b2World* shownWorld, GLESRenderer* shapeRenderer)
    : world(shownWorld), renderer(shapeRenderer) {
    renderer->SetFlags(b2Draw::e_shapeBit);
    world->SetDebugDraw(renderer);
}

DebugPhysicsLayer::~DebugPhysicsLayer() {
    // At the end of a level the world goes before the nodes do.
    const GameObjectManager* objects = GameObjectManager::findInstance();
    // Compares the pointers before using the world, which may be gone by now.
    if (objects && objects->world == world) world->SetDebugDraw(nullptr);
}

void DebugPhysicsLayer::draw(engine::Renderer& queue, const engine::Mat4& transform) {
    queue.addCustom(*this, transform);
}

void DebugPhysicsLayer::onDraw(const engine::Mat4& transform) {
    GameObjectManager* objects = GameObjectManager::getInstance();
    engine::gl::setBlend(engine::k_blendStraightAlpha);
    // Must come first: it sets the transform for the world's shapes, which are drawn at once, and
    // empties the batches for what follows.
    renderer->prepareToRender(transform, nullptr, false);
    world->DebugDraw();
    if (drawGrid) {
        objects->getLevelGrid()->debugDraw(renderer, true);
        objects->getLevelGrid()->getPathFinder()->debugDrawPlatformerNodes(renderer);
    }
    if (drawObjects) objects->debugDraw(renderer);
    renderer->flush();
}
