#pragma once

#include <optional>

#include "engine/scene/Sprite.h"

/// A node drawn over the level's picture that paints every pixel of an upright rectangle, whatever lies beneath.
class OpaqueCover {
public:
    /// Where it paints in this frame, in the coordinates of the pass that it is drawn in; nothing when nowhere.
    virtual std::optional<engine::Rect> getCoveredRect() const = 0;

protected:
    ~OpaqueCover() = default;
};

/// The rectangle's image, when the transform keeps it upright.
std::optional<engine::Rect> uprightImage(const engine::Mat4& transform, const engine::Rect& rect);

/// The finished picture of the level, drawn over the whole screen. It leaves out what the covers among its children
/// paint over, and laid pixel for pixel it is read unfiltered: each pixel of a full-screen pass is dear to a software
/// rasteriser, a filtered one more.
class LevelPicture : public engine::Sprite {
public:
    static LevelPicture* create(engine::Texture* texture) { return engine::make<LevelPicture>(texture); }
    using Sprite::Sprite;

    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;

private:
    /// True when each of the picture's pixels lands on one of the pass's.
    bool liesPixelForPixel(const engine::Renderer& renderer, const engine::Mat4& transform) const;
    /// In fractions of the picture, from its lower left.
    std::vector<engine::Rect> findShownParts(const engine::Mat4& transform) const;
};
