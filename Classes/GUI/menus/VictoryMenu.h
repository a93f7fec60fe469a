#pragma once

#include "GUI/Widgets.h"
#include "GUI/menus/GamepadMenu.h"

/// The results of a mission: its stars, its times, and the ways on.
class VictoryMenu : public GamepadMenu {
public:
    static VictoryMenu* create(float scale, gui::Callback next, gui::Callback retry, gui::Callback exit) {
        return engine::make<VictoryMenu>(scale, std::move(next), std::move(retry), std::move(exit));
    }
    VictoryMenu(float scale, gui::Callback next, gui::Callback retry, gui::Callback exit);

    /// Slides in, then reveals the stars, a record and the buttons in turn.
    void show();

private:
    void addStars(int earned);
    void addTime(const std::string& key, float seconds, float y);
    void addBestTimeStamp();
    void optionSelected(engine::Node* item) override;
    void onBackCallback(engine::Node*) override {}

    engine::Ref<engine::Sprite> frame;
    std::vector<engine::Ref<engine::Sprite>> stars;
    engine::Ref<engine::Label> bestTimeStamp;  // null without a record
};
