#pragma once

#include "GUI/DialogBox/AutoTypeLabel.h"
#include "GUI/DialogBox/DialogBoxCustomizer.h"
#include "GUI/DialogBox/DialogBoxDelegate.h"
#include "core/Events.h"

/// A conversation: pages that type themselves, turned by a tap or the shoot button, with the speaker's portrait and
/// perhaps a list of answers after the last page. It starts when it enters the scene.
class DialogBox : public DialogElement, public AutoTypeLabelDelegate, public ChoiceDialogDelegate {
public:
    static constexpr int k_dialogBoxTag = 0xdb0000;
    using Texts = std::vector<std::string>;

    /// The portrait and the customizer may be null.
    static DialogBox* create(const Texts& pages, engine::Sprite* portrait, DialogBoxCustomizer* customizer) {
        return create(pages, {}, portrait, customizer);
    }
    static DialogBox* create(const Texts& pages, const Texts& choices, engine::Sprite* portrait,
                             DialogBoxCustomizer* customizer) {
        return engine::make<DialogBox>(pages, choices, portrait, customizer);
    }
    DialogBox(Texts pages, const Texts& choices, engine::Sprite* portrait, DialogBoxCustomizer* customizer);
    ~DialogBox() override;

    /// The delegate, which must also be Trackable, is forgotten when it is destroyed.
    template <class T>
    void setDelegate(T* value) {
        delegate = value;
        delegateLife = value;
    }
    void clearDelegate() { delegateLife.reset(); }

    // Reading.
    void selected();
    void finishCurrentPageOrAdvance();
    void finishCurrentPage() { label->finishTypingAnimation(); }
    void advanceToNextPage();
    /// The number of pages started so far.
    int currentTextPage() const { return static_cast<int>(startedPages); }

    void setChoices(const Texts& choices);
    void showChoiceDialog();

    // Closing. A closing box hears no input and reports nothing more.
    void playHideAnimationOrRemoveFromParent();
    void removeDialogBoxAndChoiceDialogFromParentAndCleanup();
    bool isClosing() const { return closing; }

    // For the animations.
    void animateOutsidePortraitInWithFadeIn(bool fade, float distance, float seconds);
    void animateOutsidePortraitOutWithFadeOut(bool fade, float distance, float seconds);
    void updatePortraitTextureWithSprite(const engine::Sprite* sprite);
    /// As shown; 0 without a portrait.
    float getPortraitWidth() const;
    engine::Node* getDialogNode() const { return dialogNode; }
    engine::Sprite* getPageFinishedIndicator() const { return indicator; }
    AutoTypeLabel* getLabel() const { return label; }
    ChoiceDialog* getChoiceDialog() const { return choiceDialog; }

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onShootPressed(bool pressed);
    void autoTypeLabelTypingFinished(AutoTypeLabel*) override;
    bool choiceDialogLabelSelected(ChoiceDialog*, const std::string& text, int index) override;

    /// Stands before the text of every page.
    std::string namePrefix;

    /// Called once in place of a delegate that is gone or was cleared, when the text is finished or the box is closed
    /// before that: whatever waits for the box must not wait for ever.
    std::function<void(bool allTextFinished)> onEndWithoutDelegate;

private:
    std::vector<engine::Node*> getFadingNodes() const override { return {background, label, indicator, portraitCopy}; }
    DialogBoxDelegate* getDelegate() const { return delegateLife ? delegate : nullptr; }

    void addPortrait();
    void addLabel();
    void initializeDialogBoxWithCurrentCustomizer();
    void placePortrait();
    void addPageFinishedIndicator();
    void observeTypingSpeed();

    bool acceptsInput() const;
    bool isShowingChoices() const;
    bool hasPagesLeft() const { return startedPages < pages.size(); }
    void startNextPage();
    void showPageFinishedIndicator();
    void reportEnd(bool allTextFinished);
    void removeChoiceDialog();
    bool hasOutsidePortrait() const { return portraitCopy && !customizer->portraitInsideDialog; }
    engine::Vec2 towardsPortraitSide(float distance) const;

    Texts pages;
    std::size_t startedPages = 0;
    bool pageTyped = false;
    bool opened = false;
    bool endReported = false;
    bool closing = false;

    DialogBoxDelegate* delegate = nullptr;
    engine::Weak<engine::Trackable> delegateLife;
    engine::Ref<DialogBoxCustomizer> customizer;
    engine::Ref<ChoiceDialog> choiceDialog;
    engine::Ref<engine::Sprite> portrait;
    engine::Ref<engine::Sprite> portraitCopy;
    engine::Ref<engine::Node> dialogNode;  ///< carries the size; the box's own is zero
    engine::Ref<engine::Sprite> background;
    engine::Ref<AutoTypeLabel> label;
    engine::Ref<engine::Sprite> indicator;
    engine::Vec2 indicatorPlace;
    Events::Subscription shootButton;
};
