/*
 * Declares the level screen, in which an item's own callback and optionSelected() both end in
 * onPlay().
 */
#pragma once

#include "GUI/menus/GamepadMenu.h"

namespace engine {
class MenuItem;
}

/// The campaign's levels by number; choosing one starts it.
class LevelSelectionMenu : public BaseMenu {
public:
    static engine::Scene* scene() { return engine::Scene::createWith(create()); }
    static LevelSelectionMenu* create() { return engine::make<LevelSelectionMenu>(); }
    LevelSelectionMenu();

private:
    engine::MenuItem* createItem(int level);
    void onPlay(engine::Node* item);
    void optionSelected(engine::Node* item) override { onPlay(item); }
    void onBackCallback(engine::Node* sender) override;
    int getOption(int, int) override { return 0; }

    // Set by the first choice or by going back, and not cleared again, since either one leaves the
    // scene.
    bool starting = false;
};
