#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

/// Space around something, in points.
struct DialogPadding {
    float top = 0.0f;
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;

    static constexpr DialogPadding all(float points) { return {points, points, points, points}; }
    constexpr float horizontal() const { return left + right; }
    constexpr float vertical() const { return top + bottom; }
};

engine::Sprite* createSpriteWithSolidColor(engine::Size size, engine::Color4 color);

/// What the settings of a dialog box and of a list of choices have in common.
class DialogCustomizer : public engine::Counted {
public:
    /// From the frame, else from the file, else of the colour; anchored at its lower left corner.
    engine::Sprite* createBackground(engine::Size size) const;

    std::string backgroundScale9SpriteFrameName;
    std::string backgroundScale9SpriteFile;
    engine::Color4 backgroundColor{0, 0, 0, 204};
    std::string fontName;
    float fontSize;
    engine::Color3 fontColor = engine::k_white;
    bool claimAllTouches = false;

protected:
    /// Starts with the language's font at its medium size.
    DialogCustomizer();
};

/// A piece of a dialog that can fade and take itself away.
class DialogElement : public engine::Node {
public:
    void fadeInWithDuration(float seconds);
    void fadeOutWithDuration(float seconds);
    void removeFromParentAndCleanupAfterDelay(float seconds);

protected:
    /// The nodes that a fade acts on; null ones are passed over.
    virtual std::vector<engine::Node*> getFadingNodes() const = 0;
};
