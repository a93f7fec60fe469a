/*
 * Sets up a boss with a fixed body that only bullets meet, and gives him a sprite, a portrait, a
 * life bar and emoticons. He has no state machine here and starts no action of his own.
 */
#include "enemies/bosses/Professor.h"

#include "core/PortraitComponent.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "views/SpriteRenderer.h"
#include "views/overlays/EmoticonRenderer.h"
#include "views/overlays/LifeRenderer.h"

namespace {

// In half tiles.
constexpr float k_halfWidth = 0.5f;
constexpr float k_halfHeight = 0.7f;

constexpr float k_density = 0.3f;
constexpr int k_z = 2;

}

Professor::Professor(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Boss(profile, position, serializable, world) {
    const engine::Size halfTile = LevelGrid::s_tileEdge;
    // Lowers the box so that its foot lies one half tile below the given position: the centre
    // moves down by 0.3 and the box reaches another 0.7. From the centre of a tile, that is the
    // tile's lower edge.
    const b2Vec2 toFloor{0.0f, (k_halfHeight - 1) * halfTile.height};
    const auto box = FixtureBuilder::box(k_halfWidth * halfTile.width, k_halfHeight * halfTile.height)
                         .density(k_density)
                         .filter(CATEGORY_DEFAULT, MASK_BULLET_ONLY, GROUP_ENEMY);
    setMainBody(BodyBuilder(b2_staticBody, position + toFloor).fixedRotation().fixture(box).build(world));

    auto* view = addComponent<Components::SpriteRenderer>(this, profile, k_z);
    view->playFirstAnimation(profile);
    addComponent<Components::PortraitComponent>(this, profile);
    const engine::Size picture = view->sprite->getContentSize();
    // Placed at the middle of the picture's top edge.
    addComponent<Components::LifeRenderer>(this, view->sprite.get(), b2Vec2(picture.width / 2, picture.height));
    addComponent<Components::EmoticonRenderer>(this);
}

void Professor::onDestroyed() {
    Boss::onDestroyed();
    if (auto* view = getComponent<Components::SpriteRenderer>()) view->explode(false);
}
