/*
 * Makes the backgrounds that dialog boxes and choices stand on, and runs the fades of their
 * pieces. A fade acts on the nodes that getFadingNodes() names, not on the element itself.
 */
#include "GUI/DialogBox/DialogParts.h"

#include "core/LanguageManager.h"
#include "engine/actions/Actions.h"
#include "engine/ui/NineSlice.h"

using namespace engine;

Sprite* createSpriteWithSolidColor(Size size, Color4 color) {
    Image pixel{1, 1, {color}};
    pixel.premultiplyAlpha();
    Sprite* sprite = Sprite::create(make<Texture>(pixel));
    sprite->setTextureRect({{}, size});
    return sprite;
}

DialogCustomizer::DialogCustomizer()
    : fontName(LanguageManager::getInstance()->getFont()),
      fontSize(LanguageManager::getInstance()->getFontSizeMedium()) {}

Sprite* DialogCustomizer::createBackground(Size size) const {
    Sprite* background = nullptr;
    if (!backgroundScale9SpriteFrameName.empty()) {
        background = NineSlice::createWithFrame(backgroundScale9SpriteFrameName);
    } else if (!backgroundScale9SpriteFile.empty()) {
        background = NineSlice::create(backgroundScale9SpriteFile);
    } else {
        background = createSpriteWithSolidColor(size, backgroundColor);
    }
    // A frame or a file brings its own size, so the size asked for is set whichever way the
    // background was made.
    background->setContentSize(size);
    background->setAnchorPoint({});
    return background;
}

void DialogElement::fadeInWithDuration(float seconds) {
    for (Node* node : getFadingNodes()) {
        if (!node) continue;
        // Starts from clear even if the node is partly visible, as when a fade-in follows a
        // fade-out.
        node->setOpacity(0);
        node->runAction(act::fadeIn(seconds));
    }
}

void DialogElement::fadeOutWithDuration(float seconds) {
    for (Node* node : getFadingNodes()) {
        if (node) node->runAction(act::fadeOut(seconds));
    }
}

void DialogElement::removeFromParentAndCleanupAfterDelay(float seconds) {
    // The delay is an action on this very node, so stopping its actions meanwhile also cancels the
    // removal.
    if (seconds <= 0.0f) return removeFromParent();
    runAction(act::sequence({act::delay(seconds), act::removeSelf()}));
}
