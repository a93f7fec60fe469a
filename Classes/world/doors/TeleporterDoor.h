#pragma once

#include <optional>

#include "core/ActionableGameObject.h"

/// A doorway that takes the player to its partner or to another level, perhaps at the price of a key.
class TeleporterDoor : public ActionableGameObject {
public:
    TeleporterDoor(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    ACTUATOR_BUTTON getActuatorButton() const override { return ACTUATOR_BUTTON_ACTION; }
    b2Fixture* getTrigger() const override { return getMainFixture(); }
    bool action(GameObject* actuator, ACTUATOR_BUTTON button, bool starts) override;

    /// A door has one partner: linking another replaces it, on both sides.
    void addLinkedObject(GameObject* object) override;
    void removeLinkedObject(GameObject* object) override;

    engine::Weak<TeleporterDoor> connectedDoor;
    bool locked;

private:
    void tryToUnlock(const GameObject* actuator);
    void goToConnectedLevel() const;
    void goToConnectedDoor(GameObject* traveller) const;

    const std::string keyName;
    const std::string levelConnectedName;
    // Where the player arrives: at the named object, else at the position, else at the level's own start.
    const std::string doorConnectedName;
    const std::optional<b2Vec2> levelConnectedPosition;
};
