#include "GUI/hud/TouchButton.h"

#include "engine/platform/Input.h"

using namespace engine;

namespace {

void showIf(Sprite* sprite, bool shown) {
    if (sprite) sprite->setVisible(shown);
}

}

TouchButton::TouchButton() {
    listenToTouchesAtPriority(1);
}

bool TouchButton::onTouchBegan(const Touch& touch) {
    if (active || convertToNodeSpace(touch.position).length() >= radius) return false;
    active = true;
    if (!isHoldable && !isToggleable) scheduleOnce("limiter", rateLimit, [this](float) { limiter(); });
    if (isHoldable || !isToggleable) value = true;
    if (isToggleable) value = !value;
    return true;
}

void TouchButton::onTouchMoved(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.position);
    if (!active || std::abs(point.x) > radius || std::abs(point.y) > radius) return;
    active = point.length() < radius;
    if (isHoldable) value = active;
}

void TouchButton::onTouchEnded(const Touch&) {
    if (!active) return;
    if (isHoldable) value = false;
    if (isHoldable || isToggleable) active = false;
}

void TouchButton::limiter() {
    value = false;
    active = false;
}

TouchButtonSkin::TouchButtonSkin(Sprites pictures, TouchButton* button) : sprites(std::move(pictures)), button(button) {
    addChild(sprites.defaultSprite);
    addChild(sprites.activatedSprite);
    addChild(sprites.disabledSprite);
    addChild(sprites.pressSprite);
    addChild(button);
    setContentSize(sprites.defaultSprite->getContentSize());
    button->radius = sprites.defaultSprite->getBoundingBox().size.width / 2.0f;
    TouchButtonSkin::update(0.0f);
    scheduleUpdate();
}

void TouchButtonSkin::update(float) {
    const bool active = button->getIsActive();
    showIf(sprites.disabledSprite, !button->status);
    if (!button->status) return;
    showIf(sprites.pressSprite, active);
    showIf(sprites.activatedSprite, !active && button->getValue());
    showIf(sprites.defaultSprite, !active && !button->getValue());
}
