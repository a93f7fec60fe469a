/*
 * Shows a switch with one of two frames picked by its type, and swaps them as turn-on, turn-off
 * and toggle messages flip the locked flag.
 */
#include "views/world/ButtonRenderer.h"

#include "core/Profile.h"
#include "world/switches/Button.h"

namespace Components {

ButtonRenderer::ButtonRenderer(Button* button, const Profile* profile)
    : NodeRenderer(button, nullptr),
      onFrame(button->buttonType == Button::Type::Actionable ? "buttonOn.png" : "sensorOn.png"),
      offFrame(button->buttonType == Button::Type::Actionable ? "buttonOff.png" : "sensorOff.png") {
    // The base is built before offFrame has a value, so it's given null and the sprite is made
    // here, ahead of lock, which needs it.
    root = addToLevel(createPixelSprite(offFrame, k_artScale), 1);
    lock(!profile->getDefaultAttributeForKeyAsBool("activated"));
    update(0.0f);
}

void ButtonRenderer::lock(bool value) {
    locked = value;
    root->setFrame(locked ? offFrame : onFrame);
}

void ButtonRenderer::receiveMessage(int id, const MessageArgs& args) {
    Component::receiveMessage(id, args);
    if (!enabled) return;
    if (id == MESSAGE_TURN_ON) lock(false);
    if (id == MESSAGE_TURN_OFF) lock(true);
    if (id == MESSAGE_TOGGLE) lock(!locked);
}

void ButtonRenderer::update(float) {
    placeOnBody(root, owner->getMainBody());
}

}  // namespace Components
