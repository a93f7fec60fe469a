/*
 * Lays a grid of equal sprites over an object and moves them as one with its body. The constructor
 * fixes the number of tiles, and the other methods apply one change to each of them.
 */
#include "views/world/TiledSpriteRenderer.h"

#include "core/GameObject.h"
#include "core/Profile.h"
#include "engine/actions/Actions.h"
#include "level/LevelGrid.h"

namespace Components {

TiledSpriteRenderer::TiledSpriteRenderer(GameObject* covered, const Profile* profile, int z)
    : RenderComponent(covered) {
    // The size is cut to whole tiles: 2.5 gives 2 columns, and less than 1 gives none.
    const int columns = static_cast<int>(profile->getSize().x);
    const int rows = static_cast<int>(profile->getSize().y);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Tile& tile = tiles.emplace_back();
            tile.sprite = addToLevel(createPixelSprite(profile->getSprite(), profile->getSpriteScale()), z);
            // Centres the grid on the body: 3 columns lie at -1, 0 and 1 tile widths, 2 columns at
            // -0.5 and 0.5.
            tile.offset.Set(LevelGrid::s_tileSize.width * (column - (columns - 1) / 2.0f),
                            LevelGrid::s_tileSize.height * (row - (rows - 1) / 2.0f));
        }
    }
    update(0.0f);
}

void TiledSpriteRenderer::update(float) {
    // An object without a body of its own follows its parent's. With neither, the tiles stay where
    // they are.
    const b2Body* body = owner->mainBody || !owner->parent ? owner->mainBody : owner->parent->mainBody;
    if (!body) return;
    for (const Tile& tile : tiles) placeOnBody(tile.sprite, body, tile.offset);
}

void TiledSpriteRenderer::setVisible(bool visible) {
    for (const Tile& tile : tiles) tile.sprite->setVisible(visible);
}

void TiledSpriteRenderer::blink(float duration, int times) {
    for (const Tile& tile : tiles) tile.sprite->runAction(engine::act::blink(duration, times));
}

void TiledSpriteRenderer::explode() {
    for (const Tile& tile : tiles) shatterSprite(tile.sprite);
    // Must come last, as the members are gone afterwards.
    owner->removeComponent(this);
}

}  // namespace Components
