/*
 * Shows the inventory as toggles in two grids beside a minimap and the details of an equipped
 * item. The constructor builds everything but leaves the menu disabled until show(). Taps and the
 * controller both end in optionSelected, which finds the slot of the toggle, flips the item's
 * equipped state through the player and then redraws all the faces from the items. The
 * controller's place is kept as a row and a column in the current grid, and leaving that grid at
 * the top or bottom leads into the other one.
 */
#include "GUI/menus/InventoryMenu.h"

#include <algorithm>

#include "GUI/ItemDisplay.h"
#include "GUI/menus/MinimapNode.h"
#include "core/GameObjectManager.h"
#include "core/InputManager.h"
#include "level/LevelManager.h"
#include "level/RoomManager.h"
#include "player/Character.h"
#include "player/weapons/Weapon.h"

using namespace engine;

namespace {

constexpr float k_frameHeight = 0.9f;  // of the visible height

// Fractions of the frame.
constexpr gui::TextPlace k_levelName{{0.05f, 0.9f}, {0.6f, 0.075f}, TextAlign::Left};
constexpr gui::TextPlace k_weaponsHeading{{0.82f, 0.91f}, {0.26f, 0.05f}};
constexpr gui::TextPlace k_itemsHeading{{0.82f, 0.33f}, {0.26f, 0.05f}};
constexpr gui::TextPlace k_itemName{{0.05f, 0.27f}, {0.6f, 0.06f}, TextAlign::Left};
constexpr gui::TextPlace k_itemAmmo{{0.05f, 0.21f}, {0.6f, 0.05f}, TextAlign::Left};
constexpr Vec2 k_backPosition{0.06f, 0.1f};
constexpr Vec2 k_minimapPosition{0.35f, 0.57f};
constexpr Rect k_weaponsArea{{0.82f, 0.64f}, {0.2f, 0.3f}};
constexpr Rect k_itemsArea{{0.82f, 0.12f}, {0.2f, 0.2f}};

// Fractions of a grid.
constexpr float k_columnX[] = {-1.0f / 3.0f, 1.0f / 3.0f};
constexpr float k_firstRowY = 0.6f;
constexpr float k_weaponRowStep = 0.4f;
constexpr float k_itemRowStep = 2.0f / 3.0f;

constexpr int k_columns = 2;
constexpr int k_itemTagOffset = 100;
constexpr float k_minimapScale = 0.3f;
constexpr float k_portraitShare = 0.75f;  // of a slot

Menu* addGrid(Node* frame, const Rect& area) {
    Menu* grid = gui::addAt(frame, Menu::create(), area.origin);
    // The entries are placed by fractions of this size, so it must be set before they are added.
    const Vec2 size = frame->getContentSize().at(area.size.toVec2());
    grid->setContentSize({size.x, size.y});
    return grid;
}

void addEntry(Menu* grid, Node* entry, float rowStep) {
    // The entries already there give the next place: with four of them, the fifth goes to row 2,
    // column 0, which in the weapons grid is y = 0.6 - 0.4 * 2 = -0.2.
    const auto [row, column] = std::div(static_cast<int>(grid->getChildren().size()), k_columns);
    gui::addAt(grid, entry, {k_columnX[column], k_firstRowY - rowStep * static_cast<float>(row)});
}

}

InventoryMenu::InventoryMenu(Character* player, gui::Callback close) : player(player), closeCallback(std::move(close)) {
    menuEnabled = false;
    frame = gui::addPanel(this, "frame.png");
    gui::scaleToHeight(frame, k_frameHeight * stage().getVisibleSize().height);

    gui::addText(frame, LevelManager::getInstance()->levelName, gui::FontSize::Medium, k_levelName);
    gui::addText(frame, "WEAPONS", gui::FontSize::Medium, k_weaponsHeading)->setColor(gui::k_headingColour);
    gui::addText(frame, "ITEMS", gui::FontSize::Medium, k_itemsHeading)->setColor(gui::k_headingColour);
    info = gui::addAt(frame, Node::create(), {});
    // As large as the frame, so that the text places mean the same in both. A node of its own lets
    // updateInfoLabels clear its texts without touching the rest of the frame.
    info->setContentSize(frame->getContentSize());

    MenuItem* back = gui::createButton("back", [this](Node* sender) { onBack(sender); });
    backMenu = gui::addAt(frame, Menu::create({back}), k_backPosition);
    addGrids();

    MinimapNode* minimap = gui::addAt(frame, MinimapNode::create(), k_minimapPosition);
    minimap->setScale(k_minimapScale);
    for (Room* room : RoomManager::getInstance()->getRooms()) minimap->addRoom(room);
}

void InventoryMenu::addGrids() {
    weaponsGrid = addGrid(frame, k_weaponsArea);
    itemsGrid = addGrid(frame, k_itemsArea);
    int tag = 0;
    for (Item* item : player->getInventory()) {
        // Items that are not shown are counted too, so a tag follows the place in the inventory.
        // The third entry gets tag 3 as a weapon and 103 as another item, which makes it option 2
        // or 102.
        ++tag;
        if (!item->showInInventory()) continue;
        if (item->isWeapon()) {
            addEntry(weaponsGrid, createItem(tag, item), k_weaponRowStep);
            if (item->equipped) updateInfoLabels(item);
        } else {
            addEntry(itemsGrid, createItem(tag + k_itemTagOffset, item), k_itemRowStep);
        }
    }
    // Both grids can be empty. The base's update then returns before it asks for an option, which
    // getOption relies on.
    optionsMenu = weaponsGrid->getChildren().empty() ? itemsGrid.get() : weaponsGrid.get();
}

ToggleMenuItem* InventoryMenu::createItem(int tag, Item* item) {
    Node* framed = Sprite::createWithFrame("button.png");
    Node* plain = Node::create();
    // An empty node has no size of its own; with the size of the framed face, both portraits are
    // fitted to the same slot.
    plain->setContentSize(framed->getContentSize());
    for (Node* face : {plain, framed}) gui::addPortrait(face, *item, k_portraitShare);

    auto* toggle = ToggleMenuItem::create({plain, framed}, [this](Node* sender) { optionSelected(sender); });
    toggle->setTag(tag);
    toggle->setSelectedIndex(item->equipped);
    slots.push_back({toggle, item});
    return toggle;
}

void InventoryMenu::updateInfoLabels(const Item* item) {
    info->removeAllChildren();
    // Putting an item away leaves the labels empty, even if another item is still equipped.
    if (!item->equipped) return;
    gui::addText(info, item->name, gui::FontSize::Medium, k_itemName)->setColor(gui::k_headingColour);
    if (const auto* weapon = dynamic_cast<const Weapon*>(item); weapon && !weapon->infiniteAmmo) {
        gui::addText(info, gui::describeAmmo(*weapon), gui::FontSize::Medium, k_itemAmmo);
    }
}

void InventoryMenu::show() {
    menuEnabled = true;
    gui::slideIn(frame);
}

void InventoryMenu::hide() {
    menuEnabled = false;
    gui::slideOut(frame);
    // A tap on a toggle calls optionSelected without a look at menuEnabled, so the menus have to
    // be switched off as well.
    for (Menu* menu : {weaponsGrid, itemsGrid, backMenu}) menu->setEnabled(false);
}

void InventoryMenu::update(float dt) {
    GamepadMenu::update(dt);
    // The base may just have gone back and hidden the panel; without this second check
    // closeCallback could run twice for one press.
    if (!menuEnabled) return;
    backMenu->setVisible(!InputManager::getInstance()->isUsingGamePad());
    // The base takes the action button only from a controller, so here it closes the panel for
    // other devices too. The panel also closes when the game leaves its pause by another way.
    if (InputManager::getInstance()->getActionInput() || !GameObjectManager::getInstance()->isInPause()) {
        onBackCallback(nullptr);
    }
}

void InventoryMenu::onBackCallback(Node*) {
    hide();
    closeCallback(this);
}

void InventoryMenu::optionSelected(Node* toggle) {
    for (const Slot& slot : slots) {
        // The item and the player are held weakly, so a choice does nothing once either is gone.
        if (slot.toggle == toggle && slot.item && player) useButtonClicked(slot.item);
    }
    InputManager::getInstance()->reset();
}

void InventoryMenu::useButtonClicked(Item* item) {
    player->equip(item, !item->equipped, b2Vec2_zero);
    // All the slots are set afresh, not just the chosen one, so the faces are right whichever
    // items the call to equip changed.
    for (const Slot& slot : slots) slot.toggle->setSelectedIndex(slot.item && slot.item->equipped);
    updateInfoLabels(item);
}

int InventoryMenu::countEntries() const {
    return static_cast<int>(optionsMenu->getChildren().size());
}

void InventoryMenu::switchGrid() {
    Menu* other = optionsMenu == weaponsGrid.get() ? itemsGrid : weaponsGrid;
    if (other->getChildren().empty()) return;
    // This must come before the swap, because the highlighted node is looked up in optionsMenu. If
    // the other grid is empty, neither changes and getOption wraps within the same one.
    selectOptionHighLighted(k_noOption);
    optionsMenu = other;
}

int InventoryMenu::getOption(int x, int y) {
    const auto lastRow = [this] { return (countEntries() - 1) / k_columns; };
    // Both lambdas read the current grid and row at each call, so after switchGrid they answer for
    // the new grid.
    const auto columnsInRow = [this] { return std::min(k_columns, countEntries() - row * k_columns); };

    // The column wraps within its row: in a full row, right from column 1 gives (1 + 1 + 2) % 2 =
    // 0. In the last row of five entries there is one column, so it stays 0.
    column = (column + x + columnsInRow()) % columnsInRow();
    row -= y;
    if (row < 0 || row > lastRow()) {
        switchGrid();
        // Going up enters the other grid at its last row and going down at its first. With five
        // weapons, down from row 2 gives 3, which is past the last row, and so leads to row 0 of
        // the items.
        row = row < 0 ? lastRow() : 0;
    }
    // The new row may be shorter than the old one, and a column past its end would index beyond
    // the children.
    column = std::min(column, columnsInRow() - 1);
    return optionsMenu->getChildren()[row * k_columns + column]->getTag() - 1;
}
