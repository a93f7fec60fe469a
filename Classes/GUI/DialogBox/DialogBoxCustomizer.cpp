/*
 * Fills in the default look of a dialog box and offers ready show and hide animations. Each
 * factory stores its parameters in static fields and returns a function that reads them when it
 * plays, so the last values given apply to every box. The two show animations share their fade and
 * duration, and so do the two hide animations.
 */
#include "GUI/DialogBox/DialogBoxCustomizer.h"

#include "GUI/DialogBox/DialogBox.h"
#include "GUI/DialogBox/DialogPresets.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace {

constexpr float k_dialogHeight = 90.0f;
constexpr float k_indicatorBlinkSeconds = 1.0f;
constexpr float k_portraitSlide = 0.25f;  // of its width, while the box itself moves

void blinkIndicator(DialogBox* box) {
    // Repeats until startNextPage stops it. The indicator isn't checked here:
    // showPageFinishedIndicator runs the animation only when there is one.
    box->getPageFinishedIndicator()->runAction(act::forever(act::blink(k_indicatorBlinkSeconds, 1)));
}

}  // namespace

DialogBoxCustomizer::DialogBoxCustomizer()
    : dialogSize{stage().getVisibleSize().width, k_dialogHeight},
      dialogPosition(stage().getVisibleOrigin()),
      pageFinishedIndicatorAnimation(blinkIndicator) {
    DialogPresets::addDialogBoxPresetResources();
    notifications::post("typingSpeed", this);
}

DialogBoxCustomizer::Animation DialogBoxCustomizer::customShowAnimation(float distance, bool fadeIn, float duration) {
    s_showDistance = distance;
    s_showFadeIn = fadeIn;
    s_showDuration = duration;
    return [](DialogBox* box) {
        // Passes no fade of its own, since the portrait is among the box's fading nodes. An
        // outside portrait 80 wide slides by 20.
        box->animateOutsidePortraitInWithFadeIn(false, k_portraitSlide * box->getPortraitWidth(), s_showDuration);
        Node* node = box->getDialogNode();
        // Starts lower and moves back up: with a distance of 100, from -100 to 0. A negative
        // distance comes from above.
        node->setPositionY(node->getPosition().y - s_showDistance);
        node->runAction(act::moveBy(s_showDuration, {0.0f, s_showDistance}));
        if (s_showFadeIn) box->fadeInWithDuration(s_showDuration);
    };
}

DialogBoxCustomizer::Animation DialogBoxCustomizer::customHideAnimation(float distance, bool fadeOut, float duration) {
    s_hideDistance = distance;
    s_hideFadeOut = fadeOut;
    s_hideDuration = duration;
    return [](DialogBox* box) {
        box->animateOutsidePortraitOutWithFadeOut(s_hideFadeOut, k_portraitSlide * box->getPortraitWidth(),
                                                  s_hideDuration);
        box->getDialogNode()->runAction(act::moveBy(s_hideDuration, {0.0f, -s_hideDistance}));
        if (s_hideFadeOut) box->fadeOutWithDuration(s_hideDuration);
        box->removeFromParentAndCleanupAfterDelay(s_hideDuration);
    };
}

DialogBoxCustomizer::Animation DialogBoxCustomizer::outsidePortraitShowAnimation(bool fadeIn, float duration) {
    s_showFadeIn = fadeIn;
    s_showDuration = duration;
    return [](DialogBox* box) {
        // Slides by the whole width of the portrait, while the rest of the box stands in place
        // from the start.
        box->animateOutsidePortraitInWithFadeIn(s_showFadeIn, box->getPortraitWidth(), s_showDuration);
    };
}

DialogBoxCustomizer::Animation DialogBoxCustomizer::outsidePortraitHideAnimation(bool fadeOut, float duration) {
    s_hideFadeOut = fadeOut;
    s_hideDuration = duration;
    return [](DialogBox* box) {
        box->animateOutsidePortraitOutWithFadeOut(s_hideFadeOut, box->getPortraitWidth(), s_hideDuration);
        // Needed even without an outside portrait: nothing moves then, but the box must still go.
        box->removeFromParentAndCleanupAfterDelay(s_hideDuration);
    };
}
