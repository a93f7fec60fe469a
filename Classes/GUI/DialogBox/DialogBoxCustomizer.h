#pragma once

#include "GUI/DialogBox/ChoiceDialog.h"

class DialogBox;

/// The look and the behaviour of a dialog box.
class DialogBoxCustomizer : public DialogCustomizer {
public:
    using Animation = std::function<void(DialogBox*)>;

    static DialogBoxCustomizer* create() { return engine::make<DialogBoxCustomizer>(); }
    DialogBoxCustomizer();

    // All boxes share the parameters of these: the last ones given hold.

    /// The box comes up from that far below its place.
    static Animation customShowAnimation(float distance, bool fadeIn, float duration);
    static Animation customHideAnimation(float distance, bool fadeOut, float duration);
    /// The box stays put while a portrait outside it slides in or out.
    static Animation outsidePortraitShowAnimation(bool fadeIn, float duration);
    static Animation outsidePortraitHideAnimation(bool fadeOut, float duration);

    /// Characters a second. An open box takes a change when "typingSpeed" is posted with this as sender.
    float typingSpeed = 60.0f;
    engine::Size dialogSize;
    engine::Vec2 dialogPosition;
    engine::Vec2 dialogAnchorPoint;
    DialogPadding textPadding = DialogPadding::all(10.0f);

    std::string pageFinishedIndicatorSpriteFrameName = "arrow_cursor.png";
    std::string pageFinishedIndicatorSpriteFile;
    Animation pageFinishedIndicatorAnimation;
    bool hidePageFinishedIndicatorOnLastPage = true;

    DialogPadding portraitPadding;
    bool portraitOnRight = false;
    bool portraitInsideDialog = false;

    engine::Ref<ChoiceDialogCustomizer> choiceDialogCustomizer = ChoiceDialogCustomizer::create();
    bool finishTypingOnSelect = true;
    bool inputEnabled = true;
    bool tapInsideOnly = true;
    bool closeWhenFinished = true;
    std::string textPageStartedSoundFileName;
    Animation showAnimation;
    Animation hideAnimation;

private:
    static inline float s_showDistance = 0.0f;
    static inline bool s_showFadeIn = false;
    static inline float s_showDuration = 0.0f;
    static inline float s_hideDistance = 0.0f;
    static inline bool s_hideFadeOut = false;
    static inline float s_hideDuration = 0.0f;
};
