#pragma once

#include <array>

#include "engine/scene/Sprite.h"

/// A round on-screen button around its origin. Unless it is holdable or toggleable, a tap turns it on for an instant.
class TouchButton : public engine::Node {
public:
    TouchButton();

    /// Whether a touch is holding it.
    bool getIsActive() const { return active; }
    /// Whether it is pressed, or toggled on.
    bool getValue() const { return value; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

    bool status = true;  // false shows it as disabled
    bool isHoldable = false;
    bool isToggleable = false;
    float rateLimit = 1.0f / 120.0f;  // seconds that a plain tap stays on
    float radius = 32.0f;

private:
    void limiter();

    bool active = false;
    bool value = false;
};

/// The pictures of a button, centred on this node's position.
class TouchButtonSkin : public engine::Node {
public:
    TouchButtonSkin() { scheduleUpdate(); }

    // Each picture replaces the one before and gives the skin its size. Null leaves that state without one.
    void setDefaultSprite(engine::Sprite* sprite) { setPicture(DEFAULT, sprite); }
    void setActivatedSprite(engine::Sprite* sprite) { setPicture(ACTIVATED, sprite); }
    void setDisabledSprite(engine::Sprite* sprite) { setPicture(DISABLED, sprite); }
    void setPressSprite(engine::Sprite* sprite) { setPicture(PRESSED, sprite); }
    /// The button takes its radius from the default picture, so set that first.
    void setButton(TouchButton* value);
    TouchButton* getButton() const { return button; }
    void update(float) override { watchSelf(); }

private:
    enum Look { DEFAULT, ACTIVATED, DISABLED, PRESSED, LOOKS };  // from back to front

    void setPicture(Look look, engine::Sprite* sprite);
    void watchSelf();

    std::array<engine::Ref<engine::Sprite>, LOOKS> pictures;
    engine::Ref<TouchButton> button;
};
