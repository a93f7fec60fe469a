/*
 * Declares a touchable line of text, its look and the delegate that hears of its choice. A line
 * holds its customizer by reference and reads it at each repaint, touch or sound, so several lines
 * can share one. A changed colour shows at the next repaint, but changed padding needs setWidth().
 */
#pragma once

#include "GUI/DialogBox/DialogParts.h"
#include "engine/text/Label.h"

class SelectableLabel;

// Hears of a line entering a state, not of leaving it; setting a state that already holds is not
// reported.
class SelectableLabelDelegate {
public:
    virtual ~SelectableLabelDelegate() = default;

    virtual void selectableLabelPreselected(SelectableLabel*) {}
    virtual bool selectableLabelSelected(SelectableLabel*) { return true; }
};

/// How choosing a line works and sounds.
struct SelectionSettings {
    bool preselectEnabled = true;  ///< a first touch only highlights
    std::string preselectSoundFileName;
    std::string selectedSoundFileName;
};

/// The look of the lines of a choice dialog.
class SelectableLabelCustomizer : public engine::Counted, public SelectionSettings {
public:
    static SelectableLabelCustomizer* create() { return engine::make<SelectableLabelCustomizer>(); }

    engine::TextAlign textAlignment = engine::TextAlign::Left;
    engine::Color4 backgroundColor{0, 0, 0, 0};
    engine::Color4 preselectedBackgroundColor{200, 0, 0, 178};
    engine::Color4 selectedBackgroundColor{0, 0, 0, 0};
    DialogPadding padding{5.0f, 10.0f, 5.0f, 10.0f};
    bool deselectOnOutsideTouch = false;
};

/// One line of a choice dialog: plain, highlighted (preselected) or selected.
class SelectableLabel : public DialogElement {
public:
    static SelectableLabel* create(const std::string& text, const std::string& fontFile, float fontSize,
                                   SelectableLabelCustomizer* customizer = nullptr) {
        return engine::make<SelectableLabel>(text, fontFile, fontSize, customizer);
    }
    SelectableLabel(const std::string& text, const std::string& fontFile, float fontSize,
                    SelectableLabelCustomizer* customizer);

    // Ignores null and the customizer already in use. A new one sizes the line to its text again,
    // which undoes an earlier setWidth().
    void setCustomizer(SelectableLabelCustomizer* value);
    SelectableLabelCustomizer* getCustomizer() const { return customizer; }
    // Moves the text to suit its alignment but neither wraps nor shrinks it.
    void setWidth(float width);
    engine::Label* getTextLabel() const { return textLabel; }

    /// Goes one state further.
    void select();
    // Skips the highlight even where preselectEnabled is on.
    void selectWithoutPreselect() { setSelected(true); }
    void deselect();
    void setPreselected(bool value);
    void setSelected(bool value);
    bool isPreselected() const { return preselected; }
    bool isSelected() const { return selected; }

    bool onTouchBegan(const engine::Touch& touch) override;

    // Not owned: it must outlive the line or be set back to null.
    SelectableLabelDelegate* delegate = nullptr;

private:
    std::vector<engine::Node*> getFadingNodes() const override { return {background, textLabel}; }
    void updateTextWithAlignment();
    void updateBackgrounds();

    engine::Ref<SelectableLabelCustomizer> customizer;
    engine::Ref<engine::Label> textLabel;
    engine::Ref<engine::Sprite> background;
    // Never true together with selected: each setter clears the other flag when it turns its own
    // on.
    bool preselected = false;
    bool selected = false;
};
