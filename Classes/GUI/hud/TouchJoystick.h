#pragma once

#include "engine/scene/Sprite.h"

/// A round on-screen stick. Its points and radii are in its own space, around its origin.
class TouchJoystick : public engine::Node {
public:
    explicit TouchJoystick(const engine::Rect& rect);

    /// Of length 1 at the rim.
    engine::Vec2 getVelocity() const { return stickPosition / joystickRadius; }
    engine::Vec2 getStickPosition() const { return stickPosition + thumbDrift; }
    float getDegrees() const { return degrees; }
    void updateVelocity(engine::Vec2 point);
    /// A pad is always pushed fully, in one of `numberOfDirections`, and has a dead zone.
    void setIsDPad(bool on);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

    float joystickRadius;
    float thumbRadius = 32.0f;
    float deadRadius = 0.0f;
    int numberOfDirections = 4;
    bool dontMoveStickInsideDeadZone = true;
    /// A movable stick takes its skin, the parent, to a finger in the action zone, and shows it only while held.
    bool movable;
    engine::Rect joystictActionZone;  // in the world

private:
    void showMovableSkin(bool shown);

    engine::Vec2 stickPosition;
    engine::Vec2 thumbDrift;  // inside the dead zone
    float degrees = 0.0f;
    bool isDPad = false;
};

/// The pictures of a stick, centred on this node's position.
class TouchJoystickSkin : public engine::Node {
public:
    TouchJoystickSkin() { scheduleUpdate(); }

    /// It gives the skin its size.
    void setBackgroundSprite(engine::Sprite* sprite);
    void setThumbSprite(engine::Sprite* sprite);
    /// The stick takes its radii from the pictures, so set those first.
    void setJoystick(TouchJoystick* stick);
    TouchJoystick* getJoystick() const { return joystick; }
    void update(float) override { updatePositions(); }

private:
    enum Z { Z_BACKGROUND, Z_THUMB, Z_STICK };

    void updatePositions();

    engine::Ref<engine::Sprite> backgroundSprite;
    engine::Ref<engine::Sprite> thumbSprite;
    engine::Ref<TouchJoystick> joystick;
};
