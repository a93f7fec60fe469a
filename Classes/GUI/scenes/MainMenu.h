#pragma once

#include "engine/scene/Layer.h"

class TitlePicture;
namespace engine {
class Menu;
class MenuItem;
class ToggleMenuItem;
}

/// The title screen: Play, or Continue and New Game when there is a save, and the sound switch.
class MainMenu : public engine::Layer {
public:
    static engine::Scene* scene() { return engine::Scene::createWith(create()); }
    static MainMenu* create() { return engine::make<MainMenu>(); }
    /// Fades the menus' music in, if music is on.
    static void playTheme();

    void onEnter() override;
    void update(float dt) override;

private:
    void addOptions();
    void addOption(const std::string& key, float heightShare, void (MainMenu::*handler)(engine::Node*));
    void addSoundSwitch();

    void navigate();
    int countOptions() const;
    /// The options count from 0 and the sound switch follows them. Null for no option.
    engine::MenuItem* findOption(int option) const;
    void selectOptionHighLighted(int option);
    void onGamepadSelection();

    void onPlay(engine::Node* item);
    void onContinue(engine::Node* item);
    void onNewGame(engine::Node* item);
    void showAlertDialog();
    void onNewGameOK();
    void onNewGameCancel();
    void onSoundConfig();

    engine::Ref<TitlePicture> background;
    engine::Ref<engine::Menu> optionsMenu;
    engine::Ref<engine::ToggleMenuItem> soundSwitch;
    engine::Vec2 lastStick;
    int highlightedOption = -1;
    bool starting = false;  // a start or its question is pending, so no other option counts
    bool navigationEnabled = true;
};
