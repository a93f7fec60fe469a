/*
 * Turns a touch into a stick position within a radius, and shows it through a skin, which is the
 * stick's parent. Each touch event goes through updateVelocity, which applies the dead zone, the
 * snapping and the limit. A movable stick also moves its skin: it jumps to a touch in the left
 * half of the screen, trails a finger that leaves its reach, and hides on release.
 */
#include "GUI/hud/TouchJoystick.h"

#include <algorithm>

#include "GUI/Widgets.h"
#include "app/GameOptions.h"
#include "engine/platform/Input.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace {

constexpr float k_padDeadRadius = 10.0f;
constexpr float k_fullTurn = 2.0f * k_pi;

}

TouchJoystick::TouchJoystick(const Rect& rect)
    : joystickRadius(rect.size.width / 2.0f),
      movable(!GameOptions::s_joystickStatic),
      joystictActionZone(stage().getVisibleRect()) {
    joystictActionZone.size.width /= 2.0f;
    setPosition(rect.origin);
    listenToTouchesAtPriority(1);
}

void TouchJoystick::setIsDPad(bool on) {
    isDPad = on;
    if (on) deadRadius = k_padDeadRadius;
}

void TouchJoystick::updateVelocity(Vec2 point) {
    const bool inDeadZone = point.length() <= deadRadius;
    thumbDrift = inDeadZone && !dontMoveStickInsideDeadZone ? point : Vec2{};
    if (inDeadZone) {
        stickPosition = {};
        degrees = 0.0f;
        return;
    }

    float angle = point.angle() < 0.0f ? point.angle() + k_fullTurn : point.angle();
    if (isDPad) {
        // Eight directions make sectors of 45 degrees: 100 / 45 = 2.2 rounds to 2, so the stick
        // points to 90.
        const float sector = k_fullTurn / static_cast<float>(numberOfDirections);
        angle = std::round(angle / sector) * sector;
    }
    // A pad is at full deflection in any direction. A free stick is cut back only beyond the
    // radius: with 32, the point (60, 80) becomes (19.2, 25.6).
    stickPosition = isDPad || point.length() > joystickRadius ? Vec2::fromAngle(angle) * joystickRadius : point;
    degrees = toDegrees(angle);
}

bool TouchJoystick::onTouchBegan(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.position);
    if (point.length() < joystickRadius) {
        updateVelocity(point);
    } else if (movable && getParent() && joystictActionZone.contains(touch.position)) {
        // The skin is about to be centred under the finger, so the stick starts at rest.
        updateVelocity({});
        getParent()->setPosition(touch.position);
    } else {
        return false;
    }
    showMovableSkin(true);
    return true;
}

void TouchJoystick::onTouchMoved(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.position);
    updateVelocity(point);
    if (Node* skin = getParent(); skin && movable) {
        const Vec2 withinReach{std::clamp(point.x, -joystickRadius, joystickRadius),
                               std::clamp(point.y, -joystickRadius, joystickRadius)};
        // The overshoot is in the skin's units and its position in the parent's, hence the scale:
        // a finger at 50 with radius 32 and scale 2 pulls it by 18 * 2 = 36.
        skin->setPosition(skin->getPosition() + (point - withinReach) * skin->getScale());
    }
    showMovableSkin(true);
}

void TouchJoystick::onTouchEnded(const Touch&) {
    updateVelocity({});
    showMovableSkin(false);
}

void TouchJoystick::showMovableSkin(bool shown) {
    if (movable && getParent()) getParent()->setVisible(shown);
}

void TouchJoystickSkin::setBackgroundSprite(Sprite* sprite) {
    gui::replaceChild(this, backgroundSprite, sprite, Z_BACKGROUND);
    if (sprite) setContentSize(sprite->getContentSize());
}

void TouchJoystickSkin::setThumbSprite(Sprite* sprite) {
    gui::replaceChild(this, thumbSprite, sprite, Z_THUMB);
}

void TouchJoystickSkin::setJoystick(TouchJoystick* stick) {
    gui::replaceChild(this, joystick, stick, Z_STICK);
    if (!stick) return;
    const auto radiusOf = [](const Sprite* sprite) {
        return sprite ? sprite->getBoundingBox().size.width / 2.0f : 0.0f;
    };
    stick->thumbRadius = radiusOf(thumbSprite);
    if (const float radius = radiusOf(backgroundSprite); radius > 0.0f) stick->joystickRadius = radius;
    // A movable stick stays out of sight until a touch brings it up.
    setVisible(!stick->movable);
}

void TouchJoystickSkin::updatePositions() {
    if (joystick && thumbSprite) thumbSprite->setPosition(joystick->getStickPosition());
}
