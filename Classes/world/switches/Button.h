#pragma once

#include "core/ActionableGameObject.h"

/// A switch that toggles the objects linked to it: pressed by hand, weighed down, or tripped once.
class Button : public ActionableGameObject {
public:
    enum class Type { Actionable, PressureSensor, OneShotSensor };

    Button(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void switchButton();

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void turnOn(bool) override {}
    void onGameSerializationFinished(int token) override;
    ACTUATOR_BUTTON getActuatorButton() const override { return ACTUATOR_BUTTON_ACTION; }
    bool action(GameObject* actuator, ACTUATOR_BUTTON button, bool starts) override;
    bool canBeUsed() const override { return buttonType == Type::Actionable; }
    b2Fixture* getTrigger() const override { return getMainFixture(); }

    const Type buttonType;

private:
    void trip(GameObject* cause, bool down);

    int usedCounter = 0;  // a plate's contacts in progress; all that a one-shot sensor ever had
};
