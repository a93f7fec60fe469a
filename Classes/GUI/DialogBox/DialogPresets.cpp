/*
 * Turns preset names into field values of a DialogBoxCustomizer. dialogBoxCustomizerWithPreset()
 * picks one helper for each preset, and the helper writes straight into the customizer and its
 * choiceDialogCustomizer. Positions and slide distances are worked out at that moment from
 * dialogSize, dialogAnchorPoint and portraitInsideDialog, so set these first. Presets are not
 * exclusive: fields that a later one does not write keep what an earlier one gave them.
 */
#include "GUI/DialogBox/DialogPresets.h"

#include "GUI/DialogBox/DialogBox.h"
#include "core/LanguageManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace DialogPresets {

namespace {

constexpr float k_showSeconds = 0.4f;
constexpr float k_quickHideSeconds = 0.3f;
constexpr float k_handSeconds = 0.2f;
constexpr Vec2 k_handDrop{0.0f, -1.0f};
constexpr Vec2 k_handBob{0.0f, 5.0f};
constexpr Color3 k_ink{43, 43, 69};

/// `heights` is how far below its place the box starts and ends.
void slide(DialogBoxCustomizer& box, float heights, float hideSeconds) {
    // With a box 100 high, -0.5 gives -50, so the box starts 50 above its place and moves down;
    // 0.5 starts it 50 below. The height is read now, and a later change of dialogSize leaves the
    // distance as it is.
    const float distance = heights * box.dialogSize.height;
    box.showAnimation = DialogBoxCustomizer::customShowAnimation(distance, true, k_showSeconds);
    box.hideAnimation = DialogBoxCustomizer::customHideAnimation(distance, true, hideSeconds);
}

/// The position at which that fraction of the box lies on the same fraction of the screen.
Vec2 aligned(const DialogBoxCustomizer& box, float fraction) {
    // Example: a box 100 high, anchored at its middle, with the screen's top at 320. Fraction 1
    // gives 320 + (0.5 - 1) * 100 = 270, which puts the box's upper edge at 320.
    const Vec2 fractions{fraction, fraction};
    return stage().getVisibleRect().at(fractions) + box.dialogSize.at(box.dialogAnchorPoint - fractions);
}

// Gives the box and its choices the same frame. The portrait margin applies only to a portrait
// inside the box, so portraitInsideDialog must be set before the preset; the right padding is left
// alone.
void useBorder(DialogBoxCustomizer& box, const std::string& frame, float portraitMargin) {
    addDialogBoxPresetResources();
    box.backgroundScale9SpriteFrameName = frame;
    box.choiceDialogCustomizer->backgroundScale9SpriteFrameName = frame;
    if (box.portraitInsideDialog) {
        box.portraitPadding.top = box.portraitPadding.left = box.portraitPadding.bottom = portraitMargin;
    }
}

// Replaces any font name set earlier, on the box and on its choices alike; the sizes stay.
void useLanguageFont(DialogBoxCustomizer& box) {
    box.fontName = box.choiceDialogCustomizer->fontName = LanguageManager::getInstance()->getFont();
}

void useFancyBorder(DialogBoxCustomizer& box) {
    useBorder(box, "fancy_border.png", 8.0f);
    addHandIndicatorWithCustomAnimation(&box);
    // With a portrait inside, the side padding of the text stays as the caller set it.
    if (!box.portraitInsideDialog) box.textPadding.left = box.textPadding.right = 15.0f;
    box.textPadding.top = box.textPadding.bottom = 15.0f;
    // The order is top, left, bottom, right, as in DialogPadding.
    box.choiceDialogCustomizer->padding = {15.0f, 8.0f, 15.0f, 7.0f};
    box.choiceDialogCustomizer->labelCustomizer->preselectedBackgroundColor = {119, 86, 26, 255};
}

void useLightTheme(DialogBoxCustomizer& box) {
    addDialogBoxPresetResources();
    useLanguageFont(box);
    ChoiceDialogCustomizer& choices = *box.choiceDialogCustomizer;
    // createBackground() takes the colour only if neither a frame nor a file is named, so together
    // with a border preset, in either order, this paints nothing.
    box.backgroundColor = choices.backgroundColor = {232, 228, 215, 255};
    box.fontColor = choices.fontColor = k_ink;
    box.pageFinishedIndicatorSpriteFrameName = "arrow_cursor_black.png";
    choices.labelCustomizer->preselectedBackgroundColor = {181, 165, 91, 255};
    choices.labelCustomizer->selectedBackgroundColor = {246, 167, 97, 255};
}

void usePlainBorder(DialogBoxCustomizer& box) {
    useBorder(box, "plain_border.png", 5.0f);
    useLanguageFont(box);
    box.textPadding = {15.0f, 10.0f, 15.0f, 10.0f};
    box.choiceDialogCustomizer->padding = {10.0f, 5.0f, 10.0f, 5.0f};
    box.choiceDialogCustomizer->labelCustomizer->padding = {9.0f, 10.0f, 5.0f, 10.0f};
}

void useSounds(DialogBoxCustomizer& box) {
    ChoiceDialogCustomizer* choices = box.choiceDialogCustomizer;
    box.textPageStartedSoundFileName = "DialogBox/text_page.wav";
    choices->preselectSoundFileName = "DialogBox/preselected.wav";
    // Posted after the field is set, so that whoever hears it reads the new name; the customizer
    // of the choices is the sender.
    notifications::post("preselectSoundFileName", choices);
    choices->selectedSoundFileName = "DialogBox/selected.wav";
    notifications::post("selectedSoundFileName", choices);
}

// The indicator must exist by now. A hand placed at y = 20 drops to 19, then swings between 19 and
// 24, one round taking 0.4 seconds.
void bobHand(DialogBox* box) {
    Sprite* hand = box->getPageFinishedIndicator();
    hand->setPosition(hand->getPosition() + k_handDrop);
    hand->runAction(
        act::forever(act::sequence({act::moveBy(k_handSeconds, k_handBob), act::moveBy(k_handSeconds, -k_handBob)})));
}

}  // namespace

// The customizer must not be null. A value outside the enum matches no case and changes nothing.
DialogBoxCustomizer* dialogBoxCustomizerWithPreset(PRESET_TYPE preset, DialogBoxCustomizer* customizer) {
    DialogBoxCustomizer& box = *customizer;
    switch (preset) {
        case PRESET_OUTSIDE_PORTRAIT_ANIMATION:
        case PRESET_OUTSIDE_PORTRAIT_ANIMATION_FADE:
            onlyOutsidePortraitAnimation(&box, preset == PRESET_OUTSIDE_PORTRAIT_ANIMATION_FADE, k_showSeconds,
                                         k_quickHideSeconds);
            break;
        case PRESET_SLIDE_DOWN: slide(box, -0.5f, k_showSeconds); break;
        case PRESET_SLIDE_UP: slide(box, 0.5f, k_quickHideSeconds); break;
        // Each alignment writes one coordinate only, so a vertical and a horizontal one combine,
        // while of two vertical ones the later holds.
        case PRESET_ALIGN_TOP: box.dialogPosition.y = aligned(box, 1.0f).y; break;
        case PRESET_ALIGN_BOTTOM: box.dialogPosition.y = aligned(box, 0.0f).y; break;
        case PRESET_ALIGN_MIDDLE: box.dialogPosition.y = aligned(box, 0.5f).y; break;
        case PRESET_ALIGN_LEFT: box.dialogPosition.x = aligned(box, 0.0f).x; break;
        case PRESET_ALIGN_RIGHT: box.dialogPosition.x = aligned(box, 1.0f).x; break;
        case PRESET_ALIGN_CENTER: box.dialogPosition.x = aligned(box, 0.5f).x; break;
        case PRESET_FANCY_BORDER: useFancyBorder(box); break;
        case PRESET_LIGHT_THEME: useLightTheme(box); break;
        case PRESET_PLAIN_BORDER: usePlainBorder(box); break;
        case PRESET_SOUNDS: useSounds(box); break;
    }
    return customizer;
}

DialogBoxCustomizer* dialogBoxCustomizerWithPresets(const std::vector<PRESET_TYPE>& presets,
                                                    DialogBoxCustomizer* customizer) {
    // Order counts: a fancy border followed by a plain one ends with the plain frame and paddings,
    // but keeps the bobbing hand, which the plain one does not touch.
    for (const PRESET_TYPE preset : presets) dialogBoxCustomizerWithPreset(preset, customizer);
    return customizer;
}

void addDialogBoxPresetResources() {
    frames::addAtlas("DialogBox/presets.plist");
}

// Writes the same two fields as the slide presets, so whichever is applied last decides how the
// box comes and goes.
void onlyOutsidePortraitAnimation(DialogBoxCustomizer* customizer, bool fade, float showDuration, float hideDuration) {
    customizer->showAnimation = DialogBoxCustomizer::outsidePortraitShowAnimation(fade, showDuration);
    customizer->hideAnimation = DialogBoxCustomizer::outsidePortraitHideAnimation(fade, hideDuration);
}

// Loads no atlas itself. For the fancy border, useBorder() has done so just before; other callers
// must see to it that the frame is known.
void addHandIndicatorWithCustomAnimation(DialogBoxCustomizer* customizer) {
    customizer->pageFinishedIndicatorSpriteFrameName = "hand_indicator.png";
    customizer->pageFinishedIndicatorAnimation = bobHand;
}

}  // namespace DialogPresets
