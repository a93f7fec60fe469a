/*
 * Keeps a line of text in one of three states and paints the background to match. A touch inside
 * goes through select() to setPreselected() or setSelected(), which store the state, repaint, play
 * the sound and tell the delegate, in that order. Size flows from setCustomizer() to setWidth(),
 * which redoes background and text.
 */
#include "GUI/DialogBox/SelectableLabel.h"

#include "core/Sound.h"
#include "engine/platform/Input.h"

using namespace engine;

SelectableLabel::SelectableLabel(const std::string& text, const std::string& fontFile, float fontSize,
                                 SelectableLabelCustomizer* customizer)
    : textLabel(Label::create(text, fontFile, fontSize)), background(Sprite::create()) {
    listenToTouches();
    background->setAnchorPoint({});
    addChild(background, 0);
    addChild(textLabel, 1);
    // Comes last, since it measures the text and repaints the background made above.
    setCustomizer(customizer ? customizer : SelectableLabelCustomizer::create());
}

void SelectableLabel::setCustomizer(SelectableLabelCustomizer* value) {
    if (!value || value == customizer) return;
    customizer = value;
    const Size text = textLabel->getContentSize();
    // The height must be set first, because setWidth() keeps the height it finds. A text of 80 by
    // 20 with the default padding makes a line of 100 by 30.
    setContentSize({0.0f, text.height + value->padding.vertical()});
    setWidth(text.width + value->padding.horizontal());
}

void SelectableLabel::setWidth(float width) {
    setContentSize({width, getContentSize().height});
    updateBackgrounds();
    updateTextWithAlignment();
}

void SelectableLabel::select() {
    // With preselection on, the first call highlights and the second selects; with it off, the
    // first selects. On a selected line nothing happens, as setSelected() ignores an unchanged
    // value.
    if (!customizer->preselectEnabled || preselected || selected) {
        setSelected(true);
    } else {
        setPreselected(true);
    }
}

void SelectableLabel::deselect() {
    setSelected(false);
    setPreselected(false);
}

void SelectableLabel::setPreselected(bool value) {
    if (value == preselected) return;
    preselected = value;
    if (preselected) selected = false;
    updateBackgrounds();
    // Turning a state off only repaints: no sound, no delegate.
    if (!preselected) return;
    playSound(customizer->preselectSoundFileName);
    if (delegate) delegate->selectableLabelPreselected(this);
}

void SelectableLabel::setSelected(bool value) {
    if (value == selected) return;
    selected = value;
    if (selected) preselected = false;
    updateBackgrounds();
    if (!selected) return;
    playSound(customizer->selectedSoundFileName);
    if (delegate) delegate->selectableLabelSelected(this);
}

bool SelectableLabel::onTouchBegan(const Touch& touch) {
    const bool inside = Rect{{}, getContentSize()}.contains(convertToNodeSpace(touch.position));
    if (inside) {
        select();
    } else if (customizer->deselectOnOutsideTouch) {
        deselect();
    }
    // Only a touch inside is claimed; one outside goes on to others even if it has just deselected
    // this line.
    return inside;
}

void SelectableLabel::updateTextWithAlignment() {
    const DialogPadding& padding = customizer->padding;
    const TextAlign alignment = customizer->textAlignment;
    const float fraction = alignment == TextAlign::Left ? 0.0f : alignment == TextAlign::Center ? 0.5f : 1.0f;
    textLabel->setAnchorPoint({fraction, 0.5f});
    textLabel->setPosition({std::lerp(padding.left, getContentSize().width - padding.right, fraction),
                            padding.bottom + textLabel->getContentSize().height / 2.0f});
}

void SelectableLabel::updateBackgrounds() {
    const Color4 color = selected      ? customizer->selectedBackgroundColor
                         : preselected ? customizer->preselectedBackgroundColor
                                       : customizer->backgroundColor;
    // The helper sprite serves only to make a frame of the line's present size, which is why
    // setWidth() has to repaint too.
    background->setFrame(createSpriteWithSolidColor(getContentSize(), color)->getFrame());
}
