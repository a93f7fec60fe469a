/*
 * Turns touches within a radius into the active and value flags, which the skin polls each frame
 * to pick its picture. A holdable button follows the finger, a toggleable one flips with each
 * accepted touch, and a plain one is switched off by a timer.
 */
#include "GUI/hud/TouchButton.h"

#include "GUI/Widgets.h"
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
    // The release does not free a plain button; the limiter does, after rateLimit seconds.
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

void TouchButtonSkin::setPicture(Look look, Sprite* sprite) {
    gui::replaceChild(this, pictures[look], sprite, look);
    if (sprite) setContentSize(sprite->getContentSize());
    watchSelf();
}

void TouchButtonSkin::setButton(TouchButton* value) {
    gui::replaceChild(this, button, value, LOOKS);
    // Measured in the skin's own units, as the touches are, so scaling the skin later keeps it
    // right: a picture 96 wide gives 48.
    if (button && pictures[DEFAULT]) button->radius = pictures[DEFAULT]->getBoundingBox().size.width / 2.0f;
    watchSelf();
}

void TouchButtonSkin::watchSelf() {
    if (!button) return;
    const bool active = button->getIsActive();
    showIf(pictures[DISABLED], !button->status);
    if (!button->status) return;
    showIf(pictures[PRESSED], active);
    showIf(pictures[ACTIVATED], !active && button->getValue());
    showIf(pictures[DEFAULT], !active && !button->getValue());
}
