/*
 * Shows the campaign's levels as a grid of numbers and loads the map of the one chosen. Choosing
 * and going back both claim the same flag, so the first of them wins and later input is ignored
 * while the scene is on its way out.
 */
#include "GUI/scenes/LevelSelectionMenu.h"

#include "GUI/Widgets.h"
#include "GUI/scenes/LoadingScene.h"
#include "GUI/scenes/MainMenu.h"
#include "level/LevelManager.h"

using namespace engine;

namespace {

constexpr int k_levels = 18;
constexpr float k_numberWidth = 1.0f / 14.0f;  // of the window

}

LevelSelectionMenu::LevelSelectionMenu() : BaseMenu({0, 0, 0, 255}) {
    Menu* menu = gui::addAt(this, Menu::create(), k_anchorCenter);
    for (int level = 0; level < k_levels; ++level) menu->addChild(createItem(level));
    // The rows must add up to k_levels: 4 + 4 + 4 + 4 + 2 = 18.
    menu->alignInRows({4, 4, 4, 4, 2});
    optionsMenu = menu;
}

MenuItem* LevelSelectionMenu::createItem(int level) {
    const int number = level + 1;
    Label* label = gui::createLabel((number < 10 ? "0" : "") + std::to_string(number), gui::FontSize::Big);
    gui::scaleToWidth(label, k_numberWidth * stage().getWindowSize().width);
    MenuItem* item = LabelMenuItem::create(label, [this](Node* sender) { onPlay(sender); });
    item->setTag(number);
    return item;
}

void LevelSelectionMenu::onPlay(Node* item) {
    if (std::exchange(starting, true)) return;
    // The tag holds the number on the label, one more than the index, so the item "07" loads
    // map6.tmx.
    const int level = item->getTag() - 1;
    LevelManager::getInstance()->missionIndex = level;
    gui::announceChoice(item, this, [level] { LoadingScene::loadLevel("map" + std::to_string(level) + ".tmx", true); });
}

void LevelSelectionMenu::onBackCallback(Node*) {
    if (!std::exchange(starting, true)) gui::fadeToScene(MainMenu::scene());
}
