#pragma once

#include "core/ActionableGameObject.h"

/// A climbable area, with a top that the player can stand on and pass through. Its profile need have no picture.
class Stairs : public ActionableGameObject {
public:
    Stairs(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void EndContact(b2Contact* contact) override;
    void testPreSolveContacts(b2Contact* contact, const b2Manifold* oldManifold) override;
    ACTUATOR_BUTTON getActuatorButton() const override { return ACTUATOR_BUTTON_VERTICAL; }
    bool action(GameObject* actuator, ACTUATOR_BUTTON button, bool starts) override;
    b2Fixture* getTrigger() const override { return trigger; }

private:
    b2Fixture* trigger = nullptr;
    bool climbing = false;
};
