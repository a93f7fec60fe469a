#pragma once

#include "engine/text/Label.h"

class AutoTypeLabel;

class AutoTypeLabelDelegate {
public:
    virtual ~AutoTypeLabelDelegate() = default;

    virtual void autoTypeLabelTypingFinished(AutoTypeLabel*) {}
    virtual void autoTypeLabelCharacterBlockTyped(AutoTypeLabel*) {}
};

/// A label that types its text, character by character.
class AutoTypeLabel : public engine::Label {
public:
    static AutoTypeLabel* create(const std::string& text, const std::string& fontFile, float fontSize,
                                 engine::Size dimensions = {}, engine::TextAlign align = engine::TextAlign::Left,
                                 engine::VerticalAlign verticalAlign = engine::VerticalAlign::Top) {
        return engine::make<AutoTypeLabel>(text, fontFile, fontSize, dimensions, align, verticalAlign);
    }
    using Label::Label;

    void typeText(const std::string& text, float charactersPerSecond);
    void typeCharacterAtIndex(int index);
    /// Shows the whole text at once.
    void finishTypingAnimation();
    void stopTypingAnimation();
    bool isTyping() const { return typing; }

    AutoTypeLabelDelegate* delegate = nullptr;
    /// Characters a second; a change holds from the next step on. Without a speed the text appears at once.
    float typingSpeed = 0.0f;

private:
    std::vector<std::size_t> typingSteps;  ///< how many bytes of the final text each step shows
    std::string finalText;
    bool typing = false;
};
