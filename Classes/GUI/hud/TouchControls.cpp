/*
 * Builds a stick in the lower left corner and three holdable buttons in the lower right, and
 * copies their state into the InputManager whenever writeInput is called. The InputManager's
 * waiting-for-release flags stand in between: while one is set, a button that is still held does
 * not count as a new press.
 */
#include "GUI/hud/TouchControls.h"

#include "GUI/Widgets.h"
#include "core/GameObjectManager.h"
#include "core/InputManager.h"
#include "player/Character.h"

using namespace engine;

namespace {

// Points.
constexpr float k_stickSize = 64.0f;
constexpr float k_stickMargin = 10.0f;
constexpr float k_buttonSize = 48.0f;
constexpr Vec2 k_jumpButtonOffset{-30.0f, 40.0f};  // from the lower right corner

constexpr int k_stickDirections = 8;
constexpr float k_deadZoneShare = 0.1f;  // of the stick's size
constexpr float k_verticalThreshold = 0.25f;
constexpr int k_stickOpacity = 128;
constexpr int k_restingButtonOpacity = 96;

Sprite* createSprite(const std::string& frame, int opacity = 255) {
    Sprite* sprite = Sprite::createWithFrame(frame);
    sprite->setOpacity(opacity);
    return sprite;
}

bool hasSomethingToUse(const Character& player) {
    for (const ActionableGameObject* object : player.getActionableObjects()) {
        if (object->canBeUsed() && object->getActuatorButton() == ACTUATOR_BUTTON_ACTION) return true;
    }
    return false;
}

}

TouchControls::TouchControls() {
    addStick();
    // With the corner at (1280, 0), jump stands at (1250, 40), shoot one button width to its left
    // at (1202, 40), and action one above it at (1250, 88).
    const Vec2 jumpPosition = stage().getVisibleRect().at({1, 0}) + k_jumpButtonOffset;
    jumpButtonBase = addButton("buttonB", jumpPosition);
    shootButtonBase = addButton("buttonA", jumpPosition - Vec2{k_buttonSize, 0});
    actionButtonBase = addButton("buttonC", jumpPosition + Vec2{0, k_buttonSize});
    actionButtonBase->setVisible(false);
}

void TouchControls::addStick() {
    const float size = k_stickSize / contentScale();
    auto* stick = make<TouchJoystick>(Rect{{}, {size, size}});
    stick->setIsDPad(true);
    stick->numberOfDirections = k_stickDirections;
    // Has to follow setIsDPad, which puts a dead radius of its own in place.
    stick->deadRadius = k_deadZoneShare * size;

    joystickBase = make<TouchJoystickSkin>();
    joystickBase->setBackgroundSprite(createSprite("joystick-back.png", k_stickOpacity));
    joystickBase->setThumbSprite(createSprite("joystick-stick.png", k_stickOpacity));
    // Comes after both sprites, because the skin takes the stick's radii from them.
    joystickBase->setJoystick(stick);
    joystickBase->setScale(contentScale());
    joystickBase->setPosition(stage().getVisibleOrigin() + Vec2{1, 1} * (k_stickMargin + k_stickSize));
    addChild(joystickBase);
}

TouchButtonSkin* TouchControls::addButton(const std::string& name, Vec2 position) {
    auto* button = make<TouchButton>();
    button->isHoldable = true;
    const std::string pressed = name + "Pressed.png";
    auto* skin = make<TouchButtonSkin>();
    skin->setDefaultSprite(createSprite(name + ".png", k_restingButtonOpacity));
    skin->setActivatedSprite(createSprite(pressed));
    skin->setPressSprite(createSprite(pressed));
    skin->setButton(button);
    // Comes after the pictures, which give the skin the content size that this scales.
    gui::scaleToWidth(skin, k_buttonSize);
    skin->setPosition(position);
    addChild(skin);
    return skin;
}

void TouchControls::writeInput() {
    InputManager& input = *InputManager::getInstance();
    const Vec2 velocity = joystickBase->getJoystick()->getVelocity();
    input.setXJoystickInput(velocity.x);
    input.setYJoystickInput(std::abs(velocity.y) > k_verticalThreshold ? velocity.y : 0.0f);

    const bool jumping = jumpButtonBase->getButton()->getIsActive();
    // Letting go ends the wait, and until then the held button is not written at all, so one long
    // press cannot jump twice.
    if (!jumping) input.setWaitingForReleaseJump(false);
    if (!input.isWaitingForReleaseJump()) input.setJumpInput(jumping ? 1.0f : 0.0f);

    const bool shooting = shootButtonBase->getButton()->getIsActive();
    if (!shooting) input.setWaitingForReleaseShoot(false);
    if (!input.isWaitingForReleaseShoot()) input.setShootInput(shooting);

    const Character* player = GameObjectManager::getInstance()->player;
    // A disabled player can use nothing, so the driver of a vehicle gets a test of its own below
    // for the button to show.
    const bool canUse = player && player->enable && hasSomethingToUse(*player);
    const bool acting = actionButtonBase->getButton()->getIsActive();
    if (canUse && !acting) input.setWaitingForReleaseAction(false);
    input.setActionInput(canUse && acting && !input.isWaitingForReleaseAction());

    const bool driving = player && !player->enable && player->getVehicle();
    actionButtonBase->setVisible(canUse || driving);
    // Lasts for this frame: HudLayer::update sets the visibility again before the next call, so
    // the controls return with the player.
    setVisible(player != nullptr);
}
