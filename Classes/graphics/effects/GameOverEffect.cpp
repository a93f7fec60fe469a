/*
 * Multiplies a window-sized picture of a mask over the scene, so that black parts of the picture
 * blacken it. The node stays hidden and update does nothing until open places the mask and sizes
 * it to the given width.
 */
#include "graphics/effects/GameOverEffect.h"

#include "app/GameOptions.h"
#include "core/FadeMusicManager.h"
#include "engine/scene/Stage.h"

namespace {
constexpr float k_shrinkPerFrame = 0.95f;
constexpr float k_closingScale = 0.05f;
constexpr engine::Blend k_blendMultiply{GL_DST_COLOR, GL_ZERO};
}

GameOverEffect::GameOverEffect()
    : RenderTexture(engine::stage().getWindowSize(), engine::PixelFormat::RGB5A1),
      mask(engine::Sprite::create("gameOverMask.png")) {
    mask->getTexture()->setFilter(engine::Filter::Nearest);
    addChild(mask);
    setPosition(engine::stage().getWindowSize().center());
    setClearColor(engine::Color4F{0.0f, 0.0f, 0.0f, 1.0f});
    setAutoDraw(true);
    getSprite()->setBlend(k_blendMultiply);
    setVisible(false);
}

void GameOverEffect::open(engine::Vec2 screenPoint, float width) {
    if (GameOptions::s_soundActive) FadeMusicManager::fadeOutAndStopBackgroundMusic();
    mask->setPosition(convertToNodeSpace(screenPoint));
    mask->setScale(width / mask->getContentSize().width);
    opened = true;
    setVisible(true);
}

void GameOverEffect::update(float /*dt*/) {
    if (!opened) return;
    // Each call takes off 5 percent: from scale 1, the 59th call falls below 0.05 and the 60th
    // sets zero.
    mask->setScale(getMaskScale() < k_closingScale ? 0.0f : getMaskScale() * k_shrinkPerFrame);
}
