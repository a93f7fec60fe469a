#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

/// Turns touches into taps on its child items, which fade with it. It is deaf while disabled or hidden.
class Menu : public Layer {
public:
    static Menu* create(const std::vector<MenuItem*>& items = {}) { return make<Menu>(items); }
    explicit Menu(const std::vector<MenuItem*>& items);

    void setEnabled(bool value) { enabled = value; }
    bool isEnabled() const { return enabled; }

    /// One below the other, centred on the menu's origin.
    void alignVertically();
    /// In rows of these many items, each row spread over the window's width, centred on the menu's origin.
    void alignInRows(const std::vector<int>& itemsInRow);

    /// The enabled item at a world point, or null. A blinking item counts also while it is hidden.
    MenuItem* getItemAt(Vec2 worldPoint) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    bool isListening() const { return enabled && isVisibleInTree(); }
    void select(MenuItem* item);

    Ref<MenuItem> selectedItem;
    bool enabled = true;
    bool tracking = false;
};

}
