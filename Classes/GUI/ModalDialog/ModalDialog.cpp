/*
 * Builds the question box, lets it spring open over a dimming screen, and closes it on an answer.
 * Buttons report to optionSelected() and the back action to onBackCallback(); both end in
 * closeAlert(), which shrinks and fades the dialog, removes it and then runs the chosen callback.
 */
#include "GUI/ModalDialog/ModalDialog.h"

#include <limits>

#include "core/LanguageManager.h"
#include "engine/platform/Input.h"

using namespace engine;

namespace {

constexpr float k_transitionSeconds = 0.4f;
constexpr int k_dimOpacity = 80;
constexpr int k_boxOpacity = 220;

// Fractions of the box.
constexpr Vec2 k_textPosition{0.5f, 0.65f};
constexpr float k_textHeight = 1.0f / 3.0f;
constexpr float k_maxTextWidth = 0.86f;
constexpr float k_buttonY = 0.2f;
constexpr float k_cancelX = 0.16f;
constexpr float k_confirmX = 0.84f;

}

ModalDialog* ModalDialog::show(const std::string& text, Node* parent, const Look& look, const Button& confirm,
                               const Button& cancel) {
    auto* dialog = make<ModalDialog>(text, look, confirm, cancel);
    // The highest order there is, so the dialog lies above its siblings.
    parent->addChild(dialog, std::numeric_limits<int>::max());
    return dialog;
}

ModalDialog* ModalDialog::ask(const std::string& key, Node* parent, float scale, gui::Callback onConfirm,
                              gui::Callback onCancel) {
    const LanguageManager& language = *LanguageManager::getInstance();
    return show(
        translate(key), parent, {scale, language.getFont(), language.getFontSizeBig(), k_white, "pauseFrame.png"},
        {"ok.png", "okPressed.png", std::move(onConfirm)}, {"cancel.png", "cancelPressed.png", std::move(onCancel)});
}

ModalDialog::ModalDialog(const std::string& text, const Look& look, const Button& confirm, const Button& cancel)
    : confirmCallback(confirm.callback), cancelCallback(cancel.callback) {
    horizontal = true;
    listenToTouches();
    runAction(act::fadeTo(k_transitionSeconds, k_dimOpacity));

    // Comes before the box and the buttons, which are made from frame names.
    frames::addAtlas(gui::k_menuAtlas);
    box = gui::addAt(this, Sprite::createWithFrame(look.boxFrame), k_anchorCenter);
    box->setTag(k_boxTag);
    box->setOpacity(k_boxOpacity);
    // Content size does not depend on scale, so the text and buttons below are laid out at full
    // size although the box is still shrunk to nothing.
    box->setScale(0.0f);
    box->runAction(act::easeBackOut(act::scaleTo(k_transitionSeconds, look.scale)));

    Label* label = Label::create(text, look.fontFile, look.fontSize, {}, TextAlign::Center);
    label->setColor(look.textColour);
    // Height first, then width, since limitWidth() judges the scale already set. In a box of 600
    // by 300 the text becomes 100 high, and is shrunk further if that makes it wider than 516.
    gui::scaleToHeight(label, k_textHeight * box->getContentSize().height);
    gui::limitWidth(label, k_maxTextWidth * box->getContentSize().width);
    gui::addAt(box, label, k_textPosition);

    optionsMenu = gui::addAt(box, Menu::create(), {});
    // Without a cancel frame the confirm button stands alone in the middle with tag 1, and
    // cancelItem stays null. With one, cancel is on the left with tag 1 and confirm on the right
    // with tag 2.
    if (cancel.normalFrame.empty()) {
        confirmItem = addButton(confirm, 1, 0.5f);
    } else {
        cancelItem = addButton(cancel, 1, k_cancelX);
        confirmItem = addButton(confirm, 2, k_confirmX);
    }
}

MenuItem* ModalDialog::addButton(const Button& button, int tag, float x) {
    MenuItem* item = ImageMenuItem::create(button.normalFrame, button.selectedFrame,
                                           [this](Node* sender) { optionSelected(sender); });
    item->setPosition(box->getContentSize().at({x, k_buttonY}));
    optionsMenu->addChild(item, 0, tag);
    return item;
}

bool ModalDialog::onTouchBegan(const Touch& touch) {
    // Claims touches beside the box, so they don't reach what lies beneath; a touch on the box is
    // declined here. The bounding box follows the scale, so it is still small while the box opens.
    return !box->getBoundingBox().contains(convertToNodeSpace(touch.position));
}

void ModalDialog::optionSelected(Node* sender) {
    // The first press sets the flag and goes on; another during the closing animation finds it set
    // and is dropped.
    if (std::exchange(backPressed, true)) return;
    closeAlert(sender == confirmItem ? confirmCallback : cancelCallback, sender);
}

void ModalDialog::onBackCallback(Node* sender) {
    closeAlert(cancelCallback, sender);
}

void ModalDialog::closeAlert(gui::Callback callback, Node* sender) {
    // Runs only after the fade, so it holds the callback by value and keeps a reference to the
    // sender until then.
    const auto leave = [this, callback = std::move(callback), sender = Ref<Node>(sender)] {
        removeFromParent();
        if (callback) callback(sender);
    };
    // Ends the opening fade, which would otherwise work against the closing one. It must precede
    // the actions below, or it would stop them and the dialog would never leave.
    stopAllActions();
    runAction(act::scaleTo(k_transitionSeconds, 0.0f));
    runAction(act::sequence({act::fadeOut(k_transitionSeconds), act::call(leave)}));
}
