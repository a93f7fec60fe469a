#pragma once

#include "GUI/DialogBox/SelectableLabel.h"

class ChoiceDialog;

class ChoiceDialogDelegate {
public:
    virtual ~ChoiceDialogDelegate() = default;

    /// False when the dialog is to do nothing more about it.
    virtual bool choiceDialogLabelSelected(ChoiceDialog*, const std::string& /*text*/, int /*index*/) { return true; }
    virtual void choiceDialogLabelPreselected(ChoiceDialog*, const std::string& /*text*/, int /*index*/) {}
};

/// The look of a choice dialog. A change of its selection settings reaches a dialog that exists already when the
/// notification of the field's name is posted with the customizer as sender.
class ChoiceDialogCustomizer : public DialogCustomizer, public SelectionSettings {
public:
    using Animation = std::function<void(ChoiceDialog*)>;

    static ChoiceDialogCustomizer* create() { return engine::make<ChoiceDialogCustomizer>(); }
    ChoiceDialogCustomizer();

    // All dialogs share the parameters of these two: the last ones given hold.
    static Animation customShowAnimation(engine::Vec2 start, engine::Vec2 end, bool fadeIn, float duration);
    static Animation customHideAnimation(engine::Vec2 end, bool fadeOut, float duration);

    engine::Vec2 position;
    engine::Vec2 anchorPoint;
    DialogPadding padding = DialogPadding::all(5.0f);
    float spaceBetweenChoices = 5.0f;
    bool hideOnSelect = true;
    Animation showAnimation;
    Animation hideAnimation;
    engine::Ref<SelectableLabelCustomizer> labelCustomizer = SelectableLabelCustomizer::create();

private:
    static inline engine::Vec2 s_showStartPos;
    static inline engine::Vec2 s_showFinalPos;
    static inline engine::Vec2 s_hideFinalPos;
    static inline bool s_showFadeIn = false;
    static inline bool s_hideFadeOut = false;
    static inline float s_showDuration = 0.0f;
    static inline float s_hideDuration = 0.0f;
};

/// A column of answers, chosen by touch or with a controller.
class ChoiceDialog : public DialogElement, public SelectableLabelDelegate {
public:
    static ChoiceDialog* create(const std::vector<std::string>& choices, ChoiceDialogCustomizer* customizer = nullptr) {
        return engine::make<ChoiceDialog>(choices, customizer);
    }
    ChoiceDialog(const std::vector<std::string>& choices, ChoiceDialogCustomizer* customizer);
    ~ChoiceDialog() override;

    void setChoices(const std::vector<std::string>& choices);
    void setCustomizer(ChoiceDialogCustomizer* value);
    ChoiceDialogCustomizer* getCustomizer() const { return customizer; }
    const std::vector<engine::Ref<SelectableLabel>>& getLabels() const { return labels; }
    void updateChoiceDialogUI();

    void selectChoiceAtIndex(int index, bool withoutPreselect);
    void playHideAnimationOrRemoveFromParent();

    void onEnter() override;
    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void selectableLabelPreselected(SelectableLabel* label) override;
    bool selectableLabelSelected(SelectableLabel* label) override;

    ChoiceDialogDelegate* delegate = nullptr;

private:
    static constexpr int k_none = -1;

    std::vector<engine::Node*> getFadingNodes() const override;
    void removeLabels();
    void observeCustomizer();
    void onGamepadSelection();
    int getOption(int direction) const;
    void selectOptionHighLighted(int index);

    engine::Ref<ChoiceDialogCustomizer> customizer;
    engine::Ref<engine::Sprite> background;
    std::vector<engine::Ref<SelectableLabel>> labels;
    int highlighted = k_none;
    float secondsSinceMove = 0.0f;
    float lastStick = 0.0f;
    bool closing = false;
};
