#pragma once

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
    /// All but the first may be null.
    struct Sprites {
        engine::Ref<engine::Sprite> defaultSprite;
        engine::Ref<engine::Sprite> activatedSprite;
        engine::Ref<engine::Sprite> disabledSprite;
        engine::Ref<engine::Sprite> pressSprite;
    };

    TouchButtonSkin(Sprites sprites, TouchButton* button);

    TouchButton* getButton() const { return button; }
    void update(float dt) override;

private:
    Sprites sprites;
    engine::Ref<TouchButton> button;
};
