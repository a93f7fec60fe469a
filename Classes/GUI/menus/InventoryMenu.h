#pragma once

#include "GUI/Widgets.h"
#include "GUI/menus/GamepadMenu.h"

class Character;
class Item;

/// The player's weapons and other items in two grids, where choosing one equips it or puts it away; and the minimap.
class InventoryMenu : public GamepadMenu {
public:
    static InventoryMenu* create(Character* player, gui::Callback close) {
        return engine::make<InventoryMenu>(player, std::move(close));
    }
    InventoryMenu(Character* player, gui::Callback close);

    void show();
    void hide();
    void update(float dt) override;

private:
    struct Slot {
        engine::Ref<engine::ToggleMenuItem> toggle;  // its second face means equipped
        engine::Weak<Item> item;
    };

    void addGrids();
    engine::ToggleMenuItem* createItem(int tag, Item* item);
    void updateInfoLabels(const Item* item);
    void useButtonClicked(Item* item);

    void optionSelected(engine::Node* toggle) override;
    void onBackCallback(engine::Node* sender) override;
    int getOption(int x, int y) override;
    void switchGrid();
    int countEntries() const;

    engine::Weak<Character> player;
    gui::Callback closeCallback;
    engine::Ref<engine::Sprite> frame;
    engine::Ref<engine::Node> info;
    engine::Ref<engine::Menu> backMenu;
    engine::Ref<engine::Menu> weaponsGrid;
    engine::Ref<engine::Menu> itemsGrid;
    std::vector<Slot> slots;
    int column = 0;  // of the controller, in the current grid
    int row = 0;
};
