#pragma once

#include "engine/ui/ProgressBar.h"
#include "views/ViewNodes.h"

/// A small framed bar over a sprite, for life or breath.
struct StatusBar {
    /// It stands on that point of the parent, and starts empty.
    StatusBar(engine::Node* parent, engine::Vec2 foot, int z);

    void setVisible(bool visible);
    /// Shows the bar in its frame, but blinks it, by that clock, while it is nearly empty.
    void showOrBlink(float seconds);

    OwnedNode<engine::Sprite> frame;
    OwnedNode<engine::ProgressBar> bar;
};

/// Whether something that changes once in each unit of the clock is showing.
inline bool isBlinkLit(float clock) {
    return static_cast<int>(clock) % 2 == 1;
}
