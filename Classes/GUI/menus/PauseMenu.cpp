/*
 * Builds the pause panel and moves it out of the way for the game, for a question or for the
 * inventory. The buttons all pass through one wrapper that checks menuEnabled, so show() and
 * onCancel() set that flag when the panel comes back, while hide() and ask() clear it when the
 * panel goes. Questions and the inventory are placed on parentNode, not on the panel, so they stay
 * visible while it is hidden.
 */
#include "GUI/menus/PauseMenu.h"

#include "GUI/ModalDialog/ModalDialog.h"
#include "GUI/menus/InventoryMenu.h"
#include "core/GameObjectManager.h"
#include "core/GraphicsManager.h"
#include "core/InputManager.h"
#include "level/LevelManager.h"

using namespace engine;

namespace {

constexpr gui::TextPlace k_title{{0.5f, 0.7f}, {0.8f, 0.22f}};
constexpr float k_buttonsY = 0.35f;
constexpr int k_unavailableOpacity = 64;
constexpr int k_inventoryZ = 10;

bool isInCutScene() {
    return GraphicsManager::getInstance()->getCutSceneMode();
}

}

PauseMenu::PauseMenu(Node* parentNode, float scale, gui::Callback reload, gui::Callback exit, gui::Callback resume)
    : parentNode(parentNode) {
    menuEnabled = false;
    horizontal = true;
    frames::addAtlas(gui::k_menuAtlas);
    frame = gui::addPanel(this, "pauseFrame.png");
    frame->setScale(scale);
    gui::addText(frame, "PAUSE", gui::FontSize::Big, k_title)->setColor(gui::k_headingColour);

    // The flag is read at the press, not when the button is built, so a button that is still
    // sliding out does nothing.
    const auto button = [this](const char* name, gui::Callback callback) {
        return gui::createButton(name, [this, callback](Node* sender) {
            if (menuEnabled) callback(sender);
        });
    };
    MenuItem* middle = nullptr;
    if (LevelManager::getInstance()->campaign) {
        middle = inventoryItem = button("i", [this](Node*) { onInventoryShows(); });
    } else {
        middle = button("restart", [this, reload](Node*) { ask("RELOAD\n\nAre you sure?", reload); });
    }
    MenuItem* exitItem = button("menu", [this, exit](Node*) { ask("EXIT\n\nAre you sure?", exit); });
    optionsMenu = gui::addButtonRow(frame, {button("play", resume), middle, exitItem}, k_buttonsY);
}

void PauseMenu::show() {
    setVisible(true);
    menuEnabled = true;
    gui::slideIn(frame);
    // This only dims the item; the refusal itself is in onInventoryShows(), which checks the cut
    // scene again.
    if (inventoryItem) inventoryItem->setOpacity(isInCutScene() ? k_unavailableOpacity : 255);
}

void PauseMenu::hide() {
    menuEnabled = false;
    gui::slideOut(frame);
}

void PauseMenu::optionSelected(Node* item) {
    InputManager::getInstance()->reset();
    static_cast<MenuItem*>(item)->activate();
}

// Only a refusal leads back here, through onCancel(). After a confirmation the panel stays hidden
// and isAsking() stays true.
void PauseMenu::ask(const std::string& question, const gui::Callback& onConfirm) {
    setVisible(false);
    menuEnabled = false;
    asking = true;
    ModalDialog::ask(question, parentNode, frame->getScale(), onConfirm, [this](Node*) { onCancel(); });
}

void PauseMenu::onCancel() {
    setVisible(true);
    menuEnabled = true;
    asking = false;
}

void PauseMenu::onInventoryShows() {
    Character* player = GameObjectManager::getInstance()->player;
    // A set inventoryMenu means that it is already open, so a second request is dropped.
    if (isInCutScene() || inventoryMenu || !player) return;
    hide();
    inventoryMenu = InventoryMenu::create(player, [this](Node*) { onInventoryHides(); });
    parentNode->addChild(inventoryMenu, k_inventoryZ);
    inventoryMenu->show();
}

void PauseMenu::onInventoryHides() {
    // If the game is no longer paused when the inventory closes, the panel stays away.
    if (GameObjectManager::getInstance()->isInPause()) show();
    // The node stays for the length of the slide and then removes itself. The reference is dropped
    // at once, so the inventory can be opened anew meanwhile.
    inventoryMenu->runAction(act::sequence({act::delay(gui::k_panelSlideSeconds), act::removeSelf()}));
    inventoryMenu = nullptr;
}
