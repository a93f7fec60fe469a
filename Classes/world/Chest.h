#pragma once

#include "GUI/DialogBox/DialogBoxDelegate.h"
#include "core/ActionableGameObject.h"

namespace Components {
class SpriteRenderer;
}

/// A box that the player opens once: it gives an item and shows a message, while the game stands still.
class Chest : public ActionableGameObject, public DialogBoxDelegate {
public:
    Chest(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    ACTUATOR_BUTTON getActuatorButton() const override { return ACTUATOR_BUTTON_ACTION; }
    b2Fixture* getTrigger() const override { return getMainFixture(); }
    bool action(GameObject* actuator, ACTUATOR_BUTTON button, bool starts) override;
    void onGameSerializationFinished(int token) override;
    void dialogBoxAllTextFinished(DialogBox* box) override;

    /// Only its looks: nothing comes out.
    void open();

    bool opened = false;
    Components::SpriteRenderer* renderer;

private:
    void createItem() const;
    void showMessage();

    const std::string itemType;
    const std::string itemName;
    const std::string message;
    const std::string chestSound;
    Components::Component* useIndicator;
};
