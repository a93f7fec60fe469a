#pragma once

#include <deque>

#include "core/Component.h"
#include "views/ViewNodes.h"

class Profile;

namespace Components {

/// Covers a rectangular object with copies of its profile's picture, one to a tile.
class TiledSpriteRenderer : public RenderComponent {
public:
    struct Tile {
        OwnedNode<engine::Sprite> sprite;
        b2Vec2 offset;  ///< metres, on the body
    };

    TiledSpriteRenderer(GameObject* covered, const Profile* profile, int z);

    void update(float dt) override;
    void setVisible(bool visible) override;
    void blink(float duration, int times);
    /// Shatters every tile, and deletes this component.
    void explode();
    /// Row by row from the bottom left.
    const std::deque<Tile>& getTiles() const { return tiles; }

private:
    std::deque<Tile> tiles;
};

}  // namespace Components
