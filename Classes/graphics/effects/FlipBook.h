#pragma once

#include <string>

namespace engine {
class Action;
class Animation;
}

/// An animation that no profile defines, made of numbered frames: the prefix, the number, the suffix.
struct FlipBook {
    std::string name;  ///< in the animation cache
    std::string prefix;
    int firstNumber;
    int frameCount;
    float delay;
    size_t digits = 1;  ///< numbers are padded with zeros to this length
    std::string suffix = ".png";

    std::string frameName(int index) const;
    /// Built and cached on first use.
    engine::Animation* animation() const;
    /// An action that plays it for ever.
    engine::Action* loop() const;
};
