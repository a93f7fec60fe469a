/*
 * Stacks answers in a column and turns touches, buttons and the stick into one chosen answer. Each
 * label carries its index as tag and calls back here: a preselection moves the highlight and
 * deselects the other labels, a selection goes to the delegate, which can stop what follows. The
 * customizer must be set before the labels are made, because they take their font, colour and
 * settings from it. Once closing is set, update and selections do nothing more.
 */
#include "GUI/DialogBox/ChoiceDialog.h"

#include <algorithm>

#include "core/InputManager.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Input.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace {

constexpr float k_stickRepeatSeconds = 0.5f;

}  // namespace

ChoiceDialogCustomizer::ChoiceDialogCustomizer() : position(stage().getVisibleOrigin()) {
    notifications::post("preselectEnabled", this);
}

// The returned function captures nothing and reads the shared parameters when it plays, so a later
// call also changes animations handed out before. Equal start and end positions leave only the
// fade.
ChoiceDialogCustomizer::Animation ChoiceDialogCustomizer::customShowAnimation(Vec2 start, Vec2 end, bool fadeIn,
                                                                              float duration) {
    s_showStartPos = start;
    s_showFinalPos = end;
    s_showFadeIn = fadeIn;
    s_showDuration = duration;
    return [](ChoiceDialog* dialog) {
        if (s_showFadeIn) dialog->fadeInWithDuration(s_showDuration);
        if (s_showStartPos == s_showFinalPos) return;
        dialog->setPosition(s_showStartPos);
        dialog->runAction(act::moveTo(s_showDuration, s_showFinalPos));
    };
}

ChoiceDialogCustomizer::Animation ChoiceDialogCustomizer::customHideAnimation(Vec2 end, bool fadeOut, float duration) {
    s_hideFinalPos = end;
    s_hideFadeOut = fadeOut;
    s_hideDuration = duration;
    return [](ChoiceDialog* dialog) {
        if (s_hideFadeOut) dialog->fadeOutWithDuration(s_hideDuration);
        if (dialog->getPosition() != s_hideFinalPos) dialog->runAction(act::moveTo(s_hideDuration, s_hideFinalPos));
        // Runs even without a move or a fade, since this is what takes the dialog out of the
        // scene.
        dialog->removeFromParentAndCleanupAfterDelay(s_hideDuration);
    };
}

ChoiceDialog::ChoiceDialog(const std::vector<std::string>& choices, ChoiceDialogCustomizer* customizer) {
    listenToTouches();
    setCustomizer(customizer ? customizer : ChoiceDialogCustomizer::create());
    setChoices(choices);
    scheduleUpdate();
}

ChoiceDialog::~ChoiceDialog() {
    // The labels are counted references and may outlive the dialog, so they must not call back
    // into it.
    for (SelectableLabel* label : labels) label->delegate = nullptr;
}

void ChoiceDialog::setChoices(const std::vector<std::string>& choices) {
    removeLabels();
    // Copies just the SelectionSettings part, so that new labels start with the dialog's own
    // selection settings.
    static_cast<SelectionSettings&>(*customizer->labelCustomizer) = *customizer;
    for (const std::string& text : choices) {
        auto* label =
            SelectableLabel::create(text, customizer->fontName, customizer->fontSize, customizer->labelCustomizer);
        label->getTextLabel()->setColor(customizer->fontColor);
        label->setAnchorPoint({0.0f, 1.0f});
        label->delegate = this;
        // The tag is the index in labels, 0 for the first; the highlight and the delegate rely on
        // it.
        addChild(label, 1, static_cast<int>(labels.size()));
        labels.push_back(label);
    }
    updateChoiceDialogUI();
}

void ChoiceDialog::removeLabels() {
    for (SelectableLabel* label : labels) {
        label->delegate = nullptr;
        label->removeFromParent();
    }
    labels.clear();
    // Makes the next update preselect the first of the new labels.
    highlighted = k_none;
}

void ChoiceDialog::setCustomizer(ChoiceDialogCustomizer* value) {
    if (!value || value == customizer) return;
    customizer = value;
    observeCustomizer();
    updateChoiceDialogUI();
}

void ChoiceDialog::observeCustomizer() {
    // Taking the field as a member pointer lets one helper serve all three settings. The value is
    // read when the notice arrives, not when the observer is set up.
    const auto copyOnNotice = [this](const char* name, auto SelectionSettings::*field) {
        notifications::observe(this, name, customizer.get(), [this, field] {
            for (SelectableLabel* label : labels) label->getCustomizer()->*field = customizer.get()->*field;
        });
    };
    // Drops the observers tied to the previous customizer.
    notifications::stopObserving(this);
    copyOnNotice("preselectEnabled", &SelectionSettings::preselectEnabled);
    copyOnNotice("preselectSoundFileName", &SelectionSettings::preselectSoundFileName);
    copyOnNotice("selectedSoundFileName", &SelectionSettings::selectedSoundFileName);
}

void ChoiceDialog::updateChoiceDialogUI() {
    if (labels.empty()) return;
    const DialogPadding& padding = customizer->padding;
    const float gap = customizer->spaceBetweenChoices;

    // Starts one gap short, as n labels have n - 1 gaps: three labels of height 20 with a gap of 5
    // give -5 + 3 * 25 = 70. With a padding of 5 the dialog is 80 high and the tops lie at 75, 50
    // and 25.
    Size column{0.0f, -gap};
    for (SelectableLabel* label : labels) {
        label->setCustomizer(customizer->labelCustomizer);
        column.width = std::max(column.width, label->getContentSize().width);
        column.height += label->getContentSize().height + gap;
    }
    setPosition(customizer->position);
    setAnchorPoint(customizer->anchorPoint);
    setContentSize({column.width + padding.horizontal(), column.height + padding.vertical()});

    float top = getContentSize().height - padding.top;
    for (SelectableLabel* label : labels) {
        label->setWidth(column.width);
        label->setPosition({padding.left, top});
        top -= label->getContentSize().height + gap;
    }

    if (background) background->removeFromParent();
    background = customizer->createBackground(getContentSize());
    addChild(background, 0);
}

void ChoiceDialog::selectChoiceAtIndex(int index, bool withoutPreselect) {
    if (index < 0 || index >= static_cast<int>(labels.size())) return;
    if (withoutPreselect) {
        labels[index]->selectWithoutPreselect();
    } else {
        labels[index]->select();
    }
}

void ChoiceDialog::playHideAnimationOrRemoveFromParent() {
    // A second call does nothing, so the hide animation can't start twice.
    if (std::exchange(closing, true)) return;
    for (SelectableLabel* label : labels) label->stopListeningToTouches();
    if (customizer->hideAnimation) {
        customizer->hideAnimation(this);
    } else {
        removeFromParent();
    }
}

void ChoiceDialog::onEnter() {
    DialogElement::onEnter();
    if (customizer->showAnimation) customizer->showAnimation(this);
}

void ChoiceDialog::update(float dt) {
    if (labels.empty() || closing) return;
    secondsSinceMove += dt;
    if (highlighted == k_none) selectOptionHighLighted(0);

    const InputManager* input = InputManager::getInstance();
    if (input->getShootInput() || input->getJumpInput() != 0.0f) onGamepadSelection();
    // The selection may have closed the dialog or emptied the list, and getOption divides by the
    // number of labels.
    if (labels.empty() || closing) return;

    const float stick = input->getYJoystickInput();
    // A changed stick value acts at once, a held one again after more than half a second. The cast
    // below drops fractions, so 0.6 counts as 0 and moves nothing.
    if (stick != lastStick || secondsSinceMove > k_stickRepeatSeconds) {
        lastStick = stick;
        secondsSinceMove = 0.0f;
        selectOptionHighLighted(getOption(static_cast<int>(stick)));
    }
}

bool ChoiceDialog::onTouchBegan(const Touch& touch) {
    return customizer->claimAllTouches || Rect{{}, getContentSize()}.contains(convertToNodeSpace(touch.position));
}

void ChoiceDialog::selectableLabelPreselected(SelectableLabel* label) {
    highlighted = label->getTag();
    for (SelectableLabel* other : labels) {
        if (other != label) other->deselect();
    }
    if (delegate) delegate->choiceDialogLabelPreselected(this, label->getTextLabel()->getString(), label->getTag());
}

bool ChoiceDialog::selectableLabelSelected(SelectableLabel* label) {
    if (closing) return false;
    // The delegate may remove the dialog or replace its labels, so the dialog and the text are
    // held until the end.
    const Ref<ChoiceDialog> keptAlive = this;
    const std::string text = label->getTextLabel()->getString();
    if (delegate && !delegate->choiceDialogLabelSelected(this, text, label->getTag())) return false;
    if (customizer->hideOnSelect) playHideAnimationOrRemoveFromParent();
    return true;
}

std::vector<Node*> ChoiceDialog::getFadingNodes() const {
    std::vector<Node*> nodes{background};
    for (const SelectableLabel* label : labels) {
        nodes.insert(nodes.end(), label->getChildren().begin(), label->getChildren().end());
    }
    return nodes;
}

void ChoiceDialog::onGamepadSelection() {
    if (labels[highlighted]->isPreselected()) labels[highlighted]->select();
}

int ChoiceDialog::getOption(int direction) const {
    const int count = static_cast<int>(labels.size());
    // A positive direction moves towards the top, with a wrap at both ends: of three labels, 0
    // goes to (0 + 3 - 1) % 3 = 2 for 1 and to 1 for -1. Direction 0 gives the same index back.
    return (std::max(highlighted, 0) + count - std::clamp(direction, -1, 1)) % count;
}

void ChoiceDialog::selectOptionHighLighted(int index) {
    // The highlighted field changes in selectableLabelPreselected, not here. Skipping the current
    // index keeps a neutral stick from preselecting it again.
    if (index != highlighted) labels[index]->setPreselected(true);
}
