#pragma once

#include "engine/scene/Layer.h"

/// Base of the panels that a controller can drive: the stick moves a blinking highlight, jump or shoot chooses, and
/// action or the back key goes back. Option i is the node with tag i + 1.
class GamepadMenu : public engine::ColorLayer {
public:
    static constexpr int k_noOption = -1;

    explicit GamepadMenu(engine::Color4 fill = {0, 0, 0, 0});

    void update(float dt) override;
    bool onBackKey() override;
    /// Back is taken once in a panel's life.
    void onBack(engine::Node* sender);
    void selectOptionHighLighted(int option);
    void onGamepadSelection();
    int getHighlightedOption() const { return highlightedOption; }

protected:
    virtual void onBackCallback(engine::Node* sender) = 0;
    /// The option that the stick leads to. Down and left step forward; both ways wrap.
    virtual int getOption(int x, int y);
    virtual void optionSelected(engine::Node* option) = 0;

    engine::Node* findOption(int option) const;

    engine::Ref<engine::Node> optionsMenu;  // holds the options; without it there is only back
    int highlightedOption = k_noOption;
    bool blinkHighlight = true;
    bool backPressed = false;
    bool horizontal = false;
    bool menuEnabled = true;

private:
    void followStick(engine::Vec2 stick);

    engine::Vec2 lastStick;
    float lastMoveTime = 0.0f;
    float elapsed = 0.0f;
    bool chooseWasHeld = false;
};

/// A full-screen menu, with a back button in its lower left corner.
class BaseMenu : public GamepadMenu {
public:
    using GamepadMenu::GamepadMenu;

    void onEnter() override;

protected:
    bool showBackButton = true;

private:
    void addBackButton();
};
