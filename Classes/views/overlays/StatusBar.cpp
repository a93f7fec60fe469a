/*
 * Pairs a frame and a bar at one place under a parent. Blinking touches only the bar, so the frame
 * stays.
 */
#include "views/overlays/StatusBar.h"

namespace {
constexpr float k_scale = 0.5f;
constexpr float k_blinkBelowPercent = 25.0f;
constexpr float k_blinkChangesPerSecond = 2.0f;
}

StatusBar::StatusBar(engine::Node* parent, engine::Vec2 foot, int z)
    : frame(engine::Sprite::createWithFrame("progressFrame.png")), bar(engine::ProgressBar::create("progressBar.png")) {
    for (engine::Sprite* part : {frame.get(), static_cast<engine::Sprite*>(bar)}) {
        part->setScale(k_scale);
        // Both parts use the frame's height, which keeps the bar centred in it.
        part->setPosition({foot.x, foot.y + frame->getContentSize().height / 2});
        parent->addChild(part, z);
    }
    bar->setPercent(0.0f);
}

void StatusBar::setVisible(bool visible) {
    frame->setVisible(visible);
    bar->setVisible(visible);
}

void StatusBar::showOrBlink(float seconds) {
    // At 1.2 seconds the clock reads 2.4, which is even and dark; at 1.6 it reads 3.2, odd and
    // lit.
    bar->setVisible(bar->getPercent() >= k_blinkBelowPercent || isBlinkLit(seconds * k_blinkChangesPerSecond));
}
