/*
 * Builds a belt once from a row of looping sprites under one root node, which is placed at
 * construction.
 */
#include "views/world/ConveyorBeltRenderer.h"

#include <cmath>

#include "core/GameObject.h"
#include "core/Profile.h"
#include "core/Units.h"
#include "graphics/effects/FlipBook.h"
#include "level/LevelGrid.h"

namespace {
constexpr int k_frameCount = 3;
constexpr float k_frameDelay = 0.1f;
}

namespace Components {

ConveyorBeltRenderer::ConveyorBeltRenderer(GameObject* belt, const Profile* profile)
    : NodeRenderer(belt, addToLevel(engine::Node::create())) {
    root->setPosition(toPixels(belt->getWorldPos()));
    // Mirrors the whole row, so for a belt running left the left end piece shows on the right.
    if (belt->speed < 0.0f) root->setScaleX(-1.0f);  // the pictures run to the right

    const float tile = LevelGrid::s_tileSize.width;
    // Drops fractions: a width of 6.5 with tiles of 2 gives 6 / 2 = 3 pieces.
    const int count = static_cast<int>(std::trunc(profile->getSize().x) / tile);
    for (int i = 0; i < count; ++i) {
        const std::string name = i == 0           ? "conveyorBeltLeft"
                                 : i == count - 1 ? "conveyorBeltRight"
                                                  : "conveyorBeltCenter";
        engine::Sprite* piece = createPixelSprite(name + "0.png", k_artScale);
        // Centres the row on the root: four pieces sit at -1.5, -0.5, 0.5 and 1.5 tiles.
        piece->setPositionX(toPixels(tile * (i - (count - 1) / 2.0f)));
        piece->runAction(FlipBook{name, name, 0, k_frameCount, k_frameDelay}.loop());
        root->addChild(piece);
    }
}

}  // namespace Components
