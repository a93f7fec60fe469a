/*
 * Sends a toggle to the linked objects and to itself when it is used. A hand press comes in
 * through action(), a touch through the contact methods and trip(); both go by way of
 * switchButton() before the base class's action() is told. The type, fixed at construction,
 * decides which of these ways is open.
 */
#include "world/switches/Button.h"

#include "core/Profile.h"
#include "physics/BodyBuilder.h"
#include "views/overlays/UseIndicatorRenderer.h"
#include "views/world/ButtonRenderer.h"

namespace {

// Crates carry the bits of bullets and shields.
constexpr COLLISION_MASK k_plateMask = MASK_PLAYER_SENSOR | CATEGORY_BULLET | CATEGORY_SHIELD;

Button::Type parseType(const std::string& text) {
    if (text == "Actionable") return Button::Type::Actionable;
    // Any other text gives a one-shot sensor.
    return text == "PressureSensor" ? Button::Type::PressureSensor : Button::Type::OneShotSensor;
}

}  // namespace

Button::Button(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : ActionableGameObject(profile, position, serializable, world),
      buttonType(parseType(profile->getDefaultAttributeForKeyAsString("buttonType"))) {
    Bind("attrib_usedCounter", &usedCounter);

    auto trigger = buttonType == Type::Actionable
                       ? FixtureBuilder::circle(profile->getDefaultAttributeForKeyAsFloat("radius"))
                       : FixtureBuilder::box(profile->getSize());
    trigger.sensor().filter(FILTER_INTERACTIVE);
    setMainBody(BodyBuilder(b2_staticBody, position).fixture(trigger).build(world));
    if (buttonType == Type::PressureSensor) setMask(getMainFixture(), k_plateMask);

    if (buttonType != Type::OneShotSensor) addComponent<Components::ButtonRenderer>(this, profile);
    if (buttonType == Type::Actionable) addComponent<Components::UseIndicatorRenderer>(this, b2Vec2(0.0f, 1.0f));
}

void Button::switchButton() {
    for (GameObject* object : linkedObjects) object->sendMessage(MESSAGE_TOGGLE);
    sendMessage(MESSAGE_TOGGLE);
}

bool Button::action(GameObject* actuator, ACTUATOR_BUTTON button, bool starts) {
    if (button != ACTUATOR_BUTTON_ACTION || buttonType != Type::Actionable) return false;
    // Only the start of a press toggles; letting go reaches the base class alone.
    if (starts && !pressed) switchButton();
    return ActionableGameObject::action(actuator, button, starts);
}

void Button::trip(GameObject* cause, bool down) {
    switchButton();
    // The base is called directly, because this class's own action() refuses every type but
    // Actionable.
    ActionableGameObject::action(cause, ACTUATOR_BUTTON_ACTION, down);
}

void Button::BeginContact(b2Contact* contact) {
    ActionableGameObject::BeginContact(contact);
    GameObject* other = otherObject(contact);
    // The counter comes last in the test, so it counts only contacts with an object. With two
    // crates on a plate it goes 0, 1, 2 and trips at the first; a one-shot sensor never counts
    // down and so trips once.
    if (buttonType != Type::Actionable && other && usedCounter++ == 0) trip(other, true);
}

void Button::EndContact(b2Contact* contact) {
    ActionableGameObject::EndContact(contact);
    GameObject* other = otherObject(contact);
    // A plate toggles again when the last object leaves: from 2 to 1 nothing happens, from 1 to 0
    // it is released.
    if (buttonType == Type::PressureSensor && other && --usedCounter == 0) trip(other, false);
}

void Button::onGameSerializationFinished(int token) {
    // Whatever lay on a plate touches it anew in the first step.
    if (buttonType == Type::PressureSensor) usedCounter = 0;
    ActionableGameObject::onGameSerializationFinished(token);
}
