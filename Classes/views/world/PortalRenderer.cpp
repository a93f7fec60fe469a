/*
 * Shows a portal as a looping sprite, with a node of waves behind it that is drawn from the main
 * sprite's texture. The portal's root and the flash are both children of that main sprite.
 * animate() switches the loop and the waves together, so that they agree.
 */
#include "views/world/PortalRenderer.h"

#include "core/GameObject.h"
#include "core/GraphicsManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "graphics/ShaderSprites.h"
#include "graphics/effects/FlipBook.h"

namespace act = engine::act;

namespace {
constexpr engine::Vec2 k_anchor{0.5f, 0.3f};
const FlipBook k_idle{"portalOff", "teleportSmall", 0, 1, 0.2f};
const FlipBook k_whirl{"portalOn", "teleportSmall", 1, 3, 0.2f};
constexpr float k_flashSeconds = 1.0f;
constexpr int k_flashZ = 20;
}  // namespace

namespace Components {

PortalRenderer::PortalRenderer(GameObject* portal)
    : NodeRenderer(portal, engine::make<InLevelSpace<engine::Node>>()),
      sprite(createPixelSprite("teleportSmall0.png", k_artScale)) {
    engine::Sprite* screen = GraphicsManager::getInstance()->getMainSprite();
    screen->addChild(root);
    root->addChild(sprite);
    sprite->setAnchorPoint(k_anchor);
    // Puts the sprite on the body before its first frame is drawn.
    update(0.0f);

    waves = WavesSprite::createWithSpriteFrameName("smallPortalMask.png", screen->getTexture());
    if (waves) waves->setNormalizedPosition(engine::k_anchorCenter);
    sprite->addChild(waves, -1);
}

void PortalRenderer::update(float) {
    placeOnBody(sprite, owner->getMainBody());
}

void PortalRenderer::animate(bool on) {
    // Both flip books loop without end, so the old one must stop first, or the two would fight
    // over the sprite's frame.
    sprite->stopAllActions();
    sprite->runAction((on ? k_whirl : k_idle).loop());
    if (waves) waves->setVisible(on);
}

void PortalRenderer::teleportEffect() {
    engine::Sprite* screen = GraphicsManager::getInstance()->getMainSprite();
    const engine::Size area = screen->getContentSize();
    engine::Sprite* flash = engine::Sprite::createWithFrame("white.png");
    // Each axis has its own scale, as the picture need not have the screen's proportions: a width
    // of 480 over a picture of 4 gives 120.
    flash->setScale(area.width / flash->getContentSize().width, area.height / flash->getContentSize().height);
    flash->setPosition(area.center());
    // The flash fades for a second and then removes itself, so no pointer to it has to be kept.
    flash->runAction(act::sequence({act::fadeOut(k_flashSeconds), act::removeSelf()}));
    screen->addChild(flash, k_flashZ);
}

}  // namespace Components
