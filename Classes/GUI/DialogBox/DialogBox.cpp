/*
 * Runs a conversation as a small state machine: the label types each page and its finish callback
 * marks the page as typed, while a tap or shoot press finishes the typing, turns the page or ends
 * the box. The flags opened, endReported and closing flip once and are not reset, which keeps late
 * or doubled calls from repeating a step. Choices live beside the box in its parent, appear when
 * the last page is typed, and report their selection back here.
 */
#include "GUI/DialogBox/DialogBox.h"

#include "core/InputManager.h"
#include "core/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Input.h"
#include "engine/scene/Notifications.h"

using namespace engine;

namespace {

constexpr int k_shootPriority = 10;

// The outside portrait is a child of the box itself, behind dialogNode; the other values order the
// children of dialogNode.
enum Z { Z_OUTSIDE_PORTRAIT = -1, Z_BACKGROUND, Z_CONTENT, Z_INDICATOR };

}  // namespace

DialogBox::DialogBox(Texts pages, const Texts& choices, Sprite* portrait, DialogBoxCustomizer* customizer)
    : pages(std::move(pages)),
      customizer(customizer ? customizer : DialogBoxCustomizer::create()),
      portrait(portrait),
      dialogNode(Node::create()) {
    setTag(k_dialogBoxTag);
    addChild(dialogNode);
    // Portrait and label must exist before the layout, which measures the one and places the
    // other.
    if (portrait) addPortrait();
    addLabel();
    initializeDialogBoxWithCurrentCustomizer();
    setChoices(choices);

    listenToTouches();
    // The parameter of the same name may be null; the member has the default filled in.
    notifications::observe(this, "typingSpeed", this->customizer.get(), [this] { observeTypingSpeed(); });
    const auto onShoot = [this](bool pressed) {
        onShootPressed(pressed);
        return true;
    };
    shootButton = InputManager::s_shootPressedEvent.subscribe(onShoot, k_shootPriority);
}

DialogBox::~DialogBox() {
    // The label and the choice dialog may outlive the box, the latter as a child of the box's
    // parent, and must not call a box that is gone.
    label->delegate = nullptr;
    if (choiceDialog) choiceDialog->delegate = nullptr;
}

void DialogBox::addPortrait() {
    // A copy of the caller's sprite, compared with it at every page start, so a new frame of the
    // original shows from the next page on.
    portraitCopy = Sprite::create();
    portraitCopy->setAnchorPoint({});
    updatePortraitTextureWithSprite(portrait);
    if (customizer->portraitInsideDialog) {
        dialogNode->addChild(portraitCopy, Z_CONTENT);
    } else {
        addChild(portraitCopy, Z_OUTSIDE_PORTRAIT);
    }
}

void DialogBox::addLabel() {
    label = AutoTypeLabel::create("", customizer->fontName, customizer->fontSize);
    label->delegate = this;
    label->setColor(customizer->fontColor);
    label->setAnchorPoint({0.0f, 1.0f});
    label->setVisible(false);
    dialogNode->addChild(label, Z_CONTENT);
}

void DialogBox::initializeDialogBoxWithCurrentCustomizer() {
    const Size size = customizer->dialogSize;
    setPosition(customizer->dialogPosition);
    setAnchorPoint(customizer->dialogAnchorPoint);
    dialogNode->setContentSize(size);
    background = customizer->createBackground(size);
    dialogNode->addChild(background, Z_BACKGROUND);

    const DialogPadding& padding = customizer->textPadding;
    const bool sharesBox = portraitCopy && customizer->portraitInsideDialog;
    // Only a portrait inside the box takes room from the text. In a box 480 wide with text padding
    // 10, a portrait of 60 with padding 5 takes 70: the text is 390 wide and starts at 80, or at
    // 10 with the portrait on the right.
    const float portraitRoom = sharesBox ? getPortraitWidth() + customizer->portraitPadding.horizontal() : 0.0f;
    label->setPosition({padding.left + (customizer->portraitOnRight ? 0.0f : portraitRoom), size.height - padding.top});
    label->setDimensions({size.width - padding.horizontal() - portraitRoom, 0.0f});

    if (portraitCopy) placePortrait();
    addPageFinishedIndicator();
}

void DialogBox::placePortrait() {
    const Size box = customizer->dialogSize;
    const DialogPadding& padding = customizer->portraitPadding;
    const Size size = portraitCopy->getBoundingBox().size;
    // The position is the lower left corner. An inside portrait hangs from the top padding, an
    // outside one stands on the bottom padding.
    portraitCopy->setPosition(
        {customizer->portraitOnRight ? box.width - padding.right - size.width : padding.left,
         customizer->portraitInsideDialog ? box.height - padding.top - size.height : padding.bottom});
}

void DialogBox::addPageFinishedIndicator() {
    if (!customizer->pageFinishedIndicatorSpriteFrameName.empty()) {
        indicator = Sprite::createWithFrame(customizer->pageFinishedIndicatorSpriteFrameName);
    } else if (!customizer->pageFinishedIndicatorSpriteFile.empty()) {
        indicator = Sprite::create(customizer->pageFinishedIndicatorSpriteFile);
    } else {
        // The indicator stays null here, so code that uses it has to check.
        return;
    }
    // Remembered because an animation may move the indicator; each showing starts from this place
    // again.
    indicatorPlace = {customizer->dialogSize.width - customizer->textPadding.right, customizer->textPadding.bottom};
    if (portraitCopy && customizer->portraitInsideDialog && customizer->portraitOnRight) {
        indicatorPlace.x -= getPortraitWidth() + indicator->getContentSize().width + customizer->portraitPadding.left;
    }
    indicator->setAnchorPoint({1.0f, 0.0f});
    indicator->setPosition(indicatorPlace);
    indicator->setVisible(false);
    dialogNode->addChild(indicator, Z_INDICATOR);
}

void DialogBox::observeTypingSpeed() {
    label->typingSpeed = customizer->typingSpeed;
}

void DialogBox::onEnter() {
    DialogElement::onEnter();
    // The scene also enters again when a cinematic ends, and that turns no page.
    if (std::exchange(opened, true)) return;
    advanceToNextPage();
    // A box without pages or choices may have closed already in the step above.
    if (!closing && customizer->showAnimation) customizer->showAnimation(this);
}

bool DialogBox::acceptsInput() const {
    return customizer->inputEnabled && isRunning() && !closing;
}

bool DialogBox::onTouchBegan(const Touch& touch) {
    if (!acceptsInput()) return false;
    const bool inside = dialogNode->getBoundingBox().contains(convertToNodeSpace(touch.position));
    // Turning the page and claiming the touch are separate: a tap outside can do the first and
    // still go unclaimed.
    if (inside || !customizer->tapInsideOnly) selected();
    return inside || customizer->claimAllTouches;
}

void DialogBox::onShootPressed(bool pressed) {
    InputManager* input = InputManager::getInstance();
    if (!pressed || !input->getShootInput() || !acceptsInput()) return;
    // Used up first: neither the weapon nor a box that a script opens next may have this press.
    input->setShootInput(false);
    input->setWaitingForReleaseShoot(true);
    selected();
}

void DialogBox::selected() {
    if (closing || isShowingChoices()) return;
    // With this setting off, a tap during typing does nothing, as pageTyped is still false.
    if (customizer->finishTypingOnSelect) {
        finishCurrentPageOrAdvance();
    } else if (pageTyped) {
        advanceToNextPage();
    }
}

void DialogBox::finishCurrentPageOrAdvance() {
    if (label->isTyping()) {
        // This leads to the label's callback, which sets pageTyped, so the next tap turns the
        // page.
        finishCurrentPage();
    } else if (pageTyped) {
        advanceToNextPage();
    }
}

void DialogBox::advanceToNextPage() {
    if (closing || isShowingChoices()) return;
    if (hasPagesLeft()) return startNextPage();

    const Ref<DialogBox> keptAlive = this;
    // Settled before the callbacks, which can change the choices. A box with choices stays open
    // here to wait for the answer.
    const bool closes = !choiceDialog && customizer->closeWhenFinished;
    showChoiceDialog();
    reportEnd(true);
    if (closes) playHideAnimationOrRemoveFromParent();
}

void DialogBox::startNextPage() {
    if (indicator) {
        indicator->stopAllActions();
        indicator->setVisible(false);
    }
    // From here on currentTextPage counts this page, so the delegate gets 1 for the first. The
    // text is put together before that call, so a namePrefix changed there holds from the next
    // page on.
    const std::string text = namePrefix + pages[startedPages++];
    pageTyped = false;
    label->setVisible(true);
    updatePortraitTextureWithSprite(portrait);
    playSound(customizer->textPageStartedSoundFileName);
    if (auto* listener = getDelegate()) listener->dialogBoxCurrentTextPageStarted(this, currentTextPage());
    // Last, since an empty page is finished at once.
    if (!closing) label->typeText(text, customizer->typingSpeed);
}

void DialogBox::autoTypeLabelTypingFinished(AutoTypeLabel*) {
    pageTyped = true;
    // With choices, the end is reported as soon as the last page is typed, ahead of that page's
    // own finish; without them it waits for the next advance.
    if (!hasPagesLeft() && choiceDialog) {
        showChoiceDialog();
        reportEnd(true);
    }
    if (auto* listener = getDelegate()) listener->dialogBoxCurrentTextPageFinished(this, currentTextPage());
    if (hasPagesLeft() || !customizer->hidePageFinishedIndicatorOnLastPage) showPageFinishedIndicator();
}

void DialogBox::showPageFinishedIndicator() {
    if (!indicator) return;
    indicator->setPosition(indicatorPlace);
    indicator->setOpacity(255);  // turning a page may have stopped its fade-in
    indicator->setVisible(true);
    if (customizer->pageFinishedIndicatorAnimation) customizer->pageFinishedIndicatorAnimation(this);
}

void DialogBox::reportEnd(bool allTextFinished) {
    // Only the first report counts: after true, the later false from closing is dropped. A
    // delegate isn't told of an early close; that false goes to onEndWithoutDelegate alone.
    if (std::exchange(endReported, true)) return;
    if (auto* listener = getDelegate()) {
        if (allTextFinished) listener->dialogBoxAllTextFinished(this);
    } else if (onEndWithoutDelegate) {
        onEndWithoutDelegate(allTextFinished);
    }
}

void DialogBox::setChoices(const Texts& choices) {
    removeChoiceDialog();
    if (choices.empty()) return;
    ChoiceDialogCustomizer* look = customizer->choiceDialogCustomizer;
    // The font is written into the choice customizer itself and stays there for later use.
    if (look->fontName.empty()) {
        look->fontName = customizer->fontName;
        look->fontSize = customizer->fontSize;
    }
    // The box hides the choices together with itself.
    look->hideOnSelect = false;
    choiceDialog = ChoiceDialog::create(choices, look);
    choiceDialog->delegate = this;
}

bool DialogBox::isShowingChoices() const {
    return choiceDialog && choiceDialog->getParent() && choiceDialog->isVisible();
}

void DialogBox::showChoiceDialog() {
    if (!choiceDialog || !getParent()) return;
    choiceDialog->setVisible(true);
    // Added as a sibling, one level above the box. Hiding the box therefore doesn't take the
    // choices along, and they are hidden separately.
    if (!choiceDialog->getParent()) getParent()->addChild(choiceDialog, getLocalZOrder() + 1);
}

bool DialogBox::choiceDialogLabelSelected(ChoiceDialog*, const std::string& text, int index) {
    const Ref<DialogBox> keptAlive = this;
    if (auto* listener = getDelegate()) listener->dialogBoxChoiceSelected(this, text, index);
    if (!customizer->closeWhenFinished) return true;
    playHideAnimationOrRemoveFromParent();
    // The box has already begun to hide the choice dialog, which must do nothing more.
    return false;
}

void DialogBox::removeChoiceDialog() {
    if (!choiceDialog) return;
    choiceDialog->delegate = nullptr;
    choiceDialog->removeFromParent();
    choiceDialog.reset();
}

void DialogBox::playHideAnimationOrRemoveFromParent() {
    if (std::exchange(closing, true)) return;
    // Stops without the finish callback, so a page that is cut off isn't reported as finished.
    label->stopTypingAnimation();
    if (customizer->hideAnimation) {
        customizer->hideAnimation(this);
    } else {
        removeFromParent();
    }
    if (choiceDialog && choiceDialog->getParent()) choiceDialog->playHideAnimationOrRemoveFromParent();
    reportEnd(false);
}

void DialogBox::removeDialogBoxAndChoiceDialogFromParentAndCleanup() {
    // Set without a check, so this also works while a hide animation is running.
    closing = true;
    removeChoiceDialog();
    removeFromParent();
    reportEnd(false);
}

Vec2 DialogBox::towardsPortraitSide(float distance) const {
    return {customizer->portraitOnRight ? distance : -distance, 0.0f};
}

void DialogBox::animateOutsidePortraitInWithFadeIn(bool fade, float distance, float seconds) {
    if (!hasOutsidePortrait()) return;
    // Jumps outwards, then moves back by the same distance to end where it began: on the left with
    // a distance of 15, from 5 to -10 and back to 5.
    portraitCopy->setPosition(portraitCopy->getPosition() + towardsPortraitSide(distance));
    portraitCopy->runAction(act::moveBy(seconds, -towardsPortraitSide(distance)));
    if (!fade) return;
    portraitCopy->setOpacity(0);
    portraitCopy->runAction(act::fadeIn(seconds));
}

void DialogBox::animateOutsidePortraitOutWithFadeOut(bool fade, float distance, float seconds) {
    if (!hasOutsidePortrait()) return;
    portraitCopy->runAction(act::moveBy(seconds, towardsPortraitSide(distance)));
    if (fade) portraitCopy->runAction(act::fadeOut(seconds));
}

void DialogBox::updatePortraitTextureWithSprite(const Sprite* sprite) {
    // Scale and flips are copied only along with a new frame.
    if (!sprite || !portraitCopy || sprite->getFrame() == portraitCopy->getFrame()) return;
    portraitCopy->setFrame(sprite->getFrame());
    portraitCopy->setScale(sprite->getScaleX(), sprite->getScaleY());
    portraitCopy->setFlippedX(sprite->isFlippedX());
    portraitCopy->setFlippedY(sprite->isFlippedY());
}

float DialogBox::getPortraitWidth() const {
    return portraitCopy ? portraitCopy->getBoundingBox().size.width : 0.0f;
}
