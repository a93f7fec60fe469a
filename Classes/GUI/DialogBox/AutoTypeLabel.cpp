/*
 * Reveals a text in steps: typeText cuts it into prefixes that end on whole characters, and
 * typeCharacterAtIndex shows one, then schedules itself through a tagged action until the steps
 * run out. The typing flag lets the delegate hear of the end at most once per text.
 */
#include "GUI/DialogBox/AutoTypeLabel.h"

#include <algorithm>

#include "engine/actions/Actions.h"

namespace {

constexpr float k_maxStepsPerSecond = 40.0f;  // faster typing shows several characters a step
constexpr int k_stepActionTag = 1;

bool continuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

void AutoTypeLabel::typeText(const std::string& text, float charactersPerSecond) {
    stopTypingAnimation();
    // A blank for each line feed makes a text of several lines linger a little.
    finalText = text + std::string(std::ranges::count(text, '\n'), ' ');
    typingSteps.clear();
    // The byte after a prefix decides: "aé" has three bytes and gives the steps 1 and 3. At full
    // length that byte is the string's closing null, so the last step is the whole text.
    for (std::size_t length = 1; length <= finalText.size(); ++length) {
        if (!continuesCharacter(finalText[length])) typingSteps.push_back(length);
    }
    typingSpeed = charactersPerSecond;
    typing = true;
    typeCharacterAtIndex(0);
}

void AutoTypeLabel::typeCharacterAtIndex(int index) {
    if (!typing) return;
    const int stepCount = static_cast<int>(typingSteps.size());
    if (index < 0 || index >= stepCount || !(typingSpeed > 0.0f)) return finishTypingAnimation();

    // A speed of 100 gives 3 characters every 0.03 seconds.
    const float characters = std::ceil(typingSpeed / k_maxStepsPerSecond);
    const int next = static_cast<int>(std::min<float>(stepCount, index + characters));
    setString(finalText.substr(0, typingSteps[next - 1]));

    using namespace engine::act;
    runAction(sequence({delay(characters / typingSpeed), call([this, next] { typeCharacterAtIndex(next); })}),
              k_stepActionTag);
    if (delegate) delegate->autoTypeLabelCharacterBlockTyped(this);
}

void AutoTypeLabel::finishTypingAnimation() {
    setString(finalText);
    if (!typing) return;
    // Comes before the callback, so the delegate may start a new text in it.
    stopTypingAnimation();
    if (delegate) delegate->autoTypeLabelTypingFinished(this);
}

void AutoTypeLabel::stopTypingAnimation() {
    stopActionByTag(k_stepActionTag);
    typing = false;
}
