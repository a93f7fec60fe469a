/*
 * Draws terrain bodies as sprites on the tiles node. A body added without an edge gets the current
 * texture, and one added with an edge gets a black shape lined with rock pictures. Each body added
 * is recorded and paired with a renderer, whose destruction takes the sprite off the node again.
 */
#include "level/TerrainManager.h"

#include <box2d/b2_body.h>

#include "core/GraphicsManager.h"
#include "core/Units.h"
#include "graphics/Box2DSprite.h"

namespace {

constexpr float k_textureScale = 4.0f;
constexpr int k_texturedZ = 1;
constexpr int k_rockZ = 3;
// The pictures are numbered from 0, so 13 stands for rock0.png to rock12.png.
constexpr int k_rockCount = 13;
constexpr engine::Color4F k_rockColor{0.0f, 0.0f, 0.0f, 1.0f};

std::vector<std::string> rockPictures() {
    std::vector<std::string> names;
    for (int i = 0; i < k_rockCount; ++i) names.push_back("rock" + std::to_string(i) + ".png");
    return names;
}

}

TerrainRenderer::TerrainRenderer(b2Body* body, const std::string& picture, int z, float textureScale) {
    // Without a body no sprite is made, which is why the destructor tests for one.
    if (body) place(Box2DSprite::create(body, picture, textureScale), *body, z);
}

TerrainRenderer::TerrainRenderer(b2Body* body, const std::vector<b2Vec2>& edge,
                                 const std::vector<std::string>& edgePictures, int z, float textureScale) {
    if (body) place(Box2DSprite::create(body, edge, k_rockColor, edgePictures, textureScale), *body, z);
}

TerrainRenderer::~TerrainRenderer() {
    if (sprite) sprite->removeFromParent();
}

// Position and angle are read from the body just once, here, which is enough for a static body.
// They are converted from Box2D's metres and radians to the node's units.
void TerrainRenderer::place(Box2DSprite* bodySprite, const b2Body& body, int z) {
    sprite = bodySprite;
    sprite->setPosition(toPixels(body.GetPosition()));
    sprite->setRotation(toNodeRotation(body.GetAngle()));
    GraphicsManager::getInstance()->getTilesNode()->addChild(sprite, z);
}

void TerrainManager::addTerrainBody(b2Body* body) {
    if (!body) return;
    terrainBodies.push_back(body);
    // The renderer is built in place inside a list, whose elements stay put as it grows. A vector
    // would have to move them, and this type cannot be copied.
    renderers.emplace_back(body, texture, k_texturedZ, k_textureScale);
}

void TerrainManager::addTerrainBody(b2Body* body, const std::vector<b2Vec2>& edge) {
    if (!body) return;
    terrainBodies.push_back(body);
    renderers.emplace_back(body, edge, rockPictures(), k_rockZ, k_textureScale);
}
