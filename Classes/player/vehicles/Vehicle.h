#pragma once

#include "core/ActionableGameObject.h"

class FixtureBuilder;
namespace Components {
class ExploitableRenderComponent;
}

/// Something that the player climbs into and drives. It hurts what it rams, and takes its driver with it when it dies.
class Vehicle : public ActionableGameObject {
public:
    Vehicle(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    ACTUATOR_BUTTON getActuatorButton() const override { return ACTUATOR_BUTTON_ACTION; }
    b2Fixture* getTrigger() const override { return trigger; }
    bool action(GameObject* actuator, ACTUATOR_BUTTON button, bool starts) override;

    void setDriver(GameObject* newDriver);
    /// Lets the driver jump out. False when there is none.
    virtual bool ejectDriver();

    void fixedUpdate(float dt) override;
    bool hurt(float amount, GameObject* attacker) override;
    void BeginContact(b2Contact* contact) override;
    void setEnable(bool value) override;
    bool isDetectable() const override { return driver; }
    bool obstructPathfinding() const override { return true; }

    static Events::Event<void, Vehicle*> s_onPlayerEntersVehicle;
    static Events::Event<void, Vehicle*> s_onPlayerExitsVehicle;

    float throttle = 0.0f;  ///< -1 to 1
    engine::Weak<GameObject> driver;

protected:
    /// Completes a vehicle that has its bodies and its view: how it is driven, where it is entered, and where the
    /// arrow says so.
    void addControls(std::unique_ptr<Components::Component> driving, FixtureBuilder reach,
                     const b2Vec2& arrowOffset = {0.0f, 1.0f});
    /// Moves every body of the vehicle as one.
    void placeMainBody(const b2Vec2& position, float radians) override;
    /// Turns the main body towards level.
    void holdLevel();

    engine::Weak<Components::ExploitableRenderComponent> renderer;

private:
    void setDrivenFilter(bool driven);
    void wreck();

    std::string explosionSound;
    b2Fixture* trigger = nullptr;
    engine::Weak<Components::Component> controller;
};
