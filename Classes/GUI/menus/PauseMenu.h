#pragma once

#include "GUI/Widgets.h"
#include "GUI/menus/GamepadMenu.h"

class InventoryMenu;

/// The pause panel: resume, leave for the main menu, and the inventory in the campaign or a retry in a mission.
class PauseMenu : public GamepadMenu {
public:
    /// Its questions and the inventory open on `parentNode`.
    static PauseMenu* create(engine::Node* parentNode, float scale, gui::Callback reload, gui::Callback exit,
                             gui::Callback resume) {
        return engine::make<PauseMenu>(parentNode, scale, std::move(reload), std::move(exit), std::move(resume));
    }
    PauseMenu(engine::Node* parentNode, float scale, gui::Callback reload, gui::Callback exit, gui::Callback resume);

    void show();
    void hide();
    /// Whether it has made way for a question, which must be answered before the game can go on.
    bool isAsking() const { return asking; }
    /// Brings the panel back after a question.
    void onCancel();

private:
    void optionSelected(engine::Node* item) override;
    void onBackCallback(engine::Node*) override { onCancel(); }
    void ask(const std::string& question, const gui::Callback& onConfirm);
    void onInventoryShows();
    void onInventoryHides();

    engine::Weak<engine::Node> parentNode;
    engine::Ref<engine::Sprite> frame;
    engine::Ref<engine::MenuItem> inventoryItem;  // null in a mission
    engine::Ref<InventoryMenu> inventoryMenu;     // while it is open
    bool asking = false;
};
