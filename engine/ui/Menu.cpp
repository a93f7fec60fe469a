/*
 * Follows one finger over the items: touching down selects the enabled item under it, moving hands
 * the selection from item to item, and lifting activates the one still selected. Changes of
 * selection go through select(), so one item at most is marked. Cancelling and leaving the scene
 * share the same reset.
 */
#include "engine/ui/Menu.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

constexpr float k_rowGap = 5.0f;  // points

}

Menu::Menu(const std::vector<MenuItem*>& items) {
    setCascadeOpacity(true);
    for (MenuItem* item : items) addChild(item);
    listenToTouches();
}

void Menu::alignVertically() {
    alignInRows(std::vector<int>(getChildren().size(), 1));
}

void Menu::alignInRows(const std::vector<int>& itemsInRow) {
    float rowStep = 0.0f;
    for (const Node* item : getChildren()) rowStep = std::max(rowStep, item->getBoundingBox().size.height + k_rowGap);

    const float width = stage().getWindowSize().width;
    // Centres the rows on the origin: three rows with a step of 40 get y = 40, 0 and -40.
    float y = rowStep * (static_cast<float>(itemsInRow.size()) - 1.0f) / 2.0f;
    auto item = getChildren().begin();
    for (const int count : itemsInRow) {
        // Two items over a width of 480 stand at x = -80 and 80. Items beyond the sum of the
        // counts keep their position.
        for (int column = 1; column <= count && item != getChildren().end(); ++column, ++item) {
            (*item)->setPosition(
                {width * static_cast<float>(column) / static_cast<float>(count + 1) - width / 2.0f, y});
        }
        y -= rowStep;
    }
}

MenuItem* Menu::getItemAt(Vec2 worldPoint) const {
    const Vec2 point = convertToNodeSpace(worldPoint);
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isEnabled() && item->getBoundingBox().contains(point)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == selectedItem) return;
    if (selectedItem) selectedItem->setSelected(false);
    selectedItem = item;
    if (item) item->setSelected(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (tracking || !isListening()) return false;
    select(getItemAt(touch.position));
    tracking = selectedItem != nullptr;
    return tracking;
}

void Menu::onTouchMoved(const Touch& touch) {
    select(getItemAt(touch.position));
}

void Menu::onTouchEnded(const Touch& touch) {
    // The reset below clears selectedItem, so the item is held here. Resetting first lets the
    // callback find the menu ready for a new touch.
    const Ref<MenuItem> tapped = selectedItem;
    onTouchCancelled(touch);
    if (tapped && isListening()) tapped->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    select(nullptr);
    tracking = false;
}

void Menu::onExit() {
    onTouchCancelled({});
    Layer::onExit();
}

}
