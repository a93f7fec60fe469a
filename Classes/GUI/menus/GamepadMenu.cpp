/*
 * Turns controller input into a highlight that moves over tagged nodes, and into choose and back
 * calls that subclasses answer. Each update reads the buttons, makes sure that something is
 * highlighted, acts on a choice and only then follows the stick, so a choice falls on the option
 * that was already lit. The back key and the back button go straight to onBack, whatever the
 * device.
 */
#include "GUI/menus/GamepadMenu.h"

#include "GUI/Widgets.h"
#include "core/InputManager.h"

using namespace engine;

namespace {

constexpr float k_repeatSeconds = 0.5f;
constexpr Vec2 k_backButtonOffset{32, 32};
constexpr int k_backButtonZ = 200;

}

GamepadMenu::GamepadMenu(Color4 fill) : ColorLayer(fill) {
    scheduleUpdate();
}

void GamepadMenu::update(float dt) {
    const InputManager& input = *InputManager::getInstance();
    // Only a fresh press chooses: the player may have paused in the middle of a jump or a burst.
    const bool chooseHeld = input.getShootInput() || input.getJumpInput() != 0.0f;
    // The held state is stored before the early return below, so a button that went down while the
    // menu was disabled is no fresh press once it is enabled.
    const bool choosing = !std::exchange(chooseWasHeld, chooseHeld) && chooseHeld;
    if (!menuEnabled || engine::input().isBlocked()) return;

    elapsed += dt;
    if (!input.isUsingGamePad()) return selectOptionHighLighted(k_noOption);
    if (input.getActionInput()) onBack(nullptr);
    if (!optionsMenu || optionsMenu->getChildren().empty()) return;

    if (highlightedOption == k_noOption) selectOptionHighLighted(getOption(0, 0));
    if (choosing) onGamepadSelection();
    followStick({input.getXJoystickInput(), input.getYJoystickInput()});
}

// Whatever device the player holds, as the back button does; a panel that is put away lets the one below have it.
bool GamepadMenu::onBackKey() {
    if (!menuEnabled) return false;
    onBack(nullptr);
    return true;
}

void GamepadMenu::followStick(Vec2 stick) {
    // A change of the stick is acted on at once, while an unchanged one waits until more than half
    // a second has passed. The casts below cut towards zero, so a reading of 0.9 counts as 0.
    if (stick == lastStick && elapsed - lastMoveTime <= k_repeatSeconds) return;
    lastStick = stick;
    lastMoveTime = elapsed;
    selectOptionHighLighted(getOption(static_cast<int>(stick.x), static_cast<int>(stick.y)));
}

int GamepadMenu::getOption(int x, int y) {
    const int count = static_cast<int>(optionsMenu->getChildren().size());
    // Needs at least one option, or it would divide by zero. Adding count keeps the sum from going
    // negative: with 4 options, up from 0 gives (0 + 4 - 1) % 4 = 3, and down from 3 gives 8 % 4 =
    // 0.
    return (std::max(highlightedOption, 0) + count - (horizontal ? x : y)) % count;
}

Node* GamepadMenu::findOption(int option) const {
    if (option == k_noOption) return nullptr;
    if (Node* own = getChildByTag(option + 1)) return own;
    return optionsMenu ? optionsMenu->getChildByTag(option + 1) : nullptr;
}

void GamepadMenu::selectOptionHighLighted(int option) {
    if (!menuEnabled || option == highlightedOption) return;
    // The old option is looked up in the present optionsMenu, so a subclass that swaps menus must
    // clear the highlight first or the old node goes on blinking.
    Node* previous = findOption(std::exchange(highlightedOption, option));
    if (!blinkHighlight) return;
    if (previous) gui::stopBlinking(previous);
    if (Node* next = findOption(option)) gui::blinkForever(next);
}

void GamepadMenu::onGamepadSelection() {
    if (Node* option = findOption(highlightedOption); option && menuEnabled) optionSelected(option);
}

void GamepadMenu::onBack(Node* sender) {
    if (!menuEnabled || std::exchange(backPressed, true)) return;
    InputManager::getInstance()->reset();
    onBackCallback(sender);
}

void BaseMenu::onEnter() {
    GamepadMenu::onEnter();
    // The flag is read on entering, so a subclass can still turn the button off in its
    // constructor.
    if (showBackButton) addBackButton();
}

void BaseMenu::addBackButton() {
    frames::addAtlas(gui::k_menuAtlas);
    MenuItem* button = gui::createButton("back", [this](Node* sender) { onBack(sender); });
    gui::scaleToHeight(button, gui::k_buttonHeight * stage().getVisibleSize().height);
    Menu* menu = Menu::create({button});
    menu->setPosition(stage().getVisibleOrigin() + k_backButtonOffset);
    addChild(menu, k_backButtonZ);
}
