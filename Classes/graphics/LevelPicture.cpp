/*
 * Draws the level's picture as a mesh of only those rectangles that its covers leave in sight.
 * Each draw starts from the whole picture, cuts a hole for each visible cover in front of it, and
 * draws nothing when no piece remains. When texels and pixels coincide, the sprite goes out
 * between two filter commands, one for unfiltered reading and one that restores the texture's own
 * filter.
 */
#include "graphics/LevelPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "graphics/RenderCommandNodes.h"

using engine::Rect;

namespace {
// Points by which a hole stays inside its cover, so that rounding, or a wave that sinks as it is drawn, leaves no gap.
constexpr float k_holeInset = 2.0f;
constexpr float k_pixelTolerance = 0.001f;

bool isWhole(float pixels) {
    return std::abs(pixels - std::round(pixels)) < k_pixelTolerance;
}

// Corners in the wrong order give a negative size, by which cutOut recognises a part that does not
// exist.
Rect fromCorners(float left, float bottom, float right, float top) {
    return {{left, bottom}, {right - left, top - bottom}};
}

/// What is left of the pieces once the hole is cut out of them.
std::vector<Rect> cutOut(const std::vector<Rect>& pieces, const Rect& hole) {
    std::vector<Rect> left;
    for (const Rect& piece : pieces) {
        if (!piece.intersects(hole)) {
            left.push_back(piece);
            continue;
        }
        // The strips below and above take the piece's full width, those at the sides only the
        // height between, so that no parts overlap. A hole from 0.25 to 0.75 both ways in the unit
        // square leaves 1 by 0.25 below and above, and 0.25 by 0.5 at each side.
        const float bottom = std::max(piece.minY(), hole.minY());
        const float top = std::min(piece.maxY(), hole.maxY());
        for (const Rect& part : {fromCorners(piece.minX(), piece.minY(), piece.maxX(), bottom),
                                 fromCorners(piece.minX(), top, piece.maxX(), piece.maxY()),
                                 fromCorners(piece.minX(), bottom, hole.minX(), top),
                                 fromCorners(hole.maxX(), bottom, piece.maxX(), top)}) {
            if (part.size.width > 0.0f && part.size.height > 0.0f) left.push_back(part);
        }
    }
    return left;
}
}  // namespace

std::optional<Rect> uprightImage(const engine::Mat4& transform, const Rect& rect) {
    // A turn or skew, however small, puts a value off the diagonal; scaling, mirroring and moving
    // do not.
    if (transform[0].y != 0.0f || transform[1].x != 0.0f) return {};
    return engine::transformRect(transform, rect);
}

void LevelPicture::draw(engine::Renderer& renderer, const engine::Mat4& transform) {
    const std::vector<Rect> parts = findShownParts(transform);
    if (parts.empty()) return;
    setMesh(engine::SpriteMesh::covering(parts));
    if (!liesPixelForPixel(renderer, transform)) return Sprite::draw(renderer, transform);

    // The covers drawn after it, such as water, read the picture filtered.
    const auto filterFromHere = [&](engine::Filter filter) {
        FilterNode* command = FilterNode::create(getTexture(), filter);
        command->setGlobalZOrder(getGlobalZOrder());
        renderer.addCustom(*command, transform);
    };
    // The filter belongs to the texture and changes only when a command runs, so the old value is
    // read now and set again by a command queued behind the sprite.
    const engine::Filter filter = getTexture()->getFilter();
    filterFromHere(engine::Filter::Nearest);
    Sprite::draw(renderer, transform);
    filterFromHere(filter);
}

bool LevelPicture::liesPixelForPixel(const engine::Renderer& renderer, const engine::Mat4& transform) const {
    const std::optional<Rect> shown = uprightImage(transform, {{}, getContentSize()});
    if (!shown) return false;
    const float pixelsPerPoint = engine::stage().getPixelsPerPoint();
    // At 2 pixels a point, a corner 0.25 points from the view's origin falls on half a pixel and
    // fails, and a picture 512 points wide needs a texture 1024 wide.
    const engine::Vec2 corner = (shown->origin - renderer.getView().origin) * pixelsPerPoint;
    const engine::Size pixels = shown->size * pixelsPerPoint;
    const engine::Size texels = getTexture()->getPixelSize();
    return isWhole(corner.x) && isWhole(corner.y) && std::abs(pixels.width - texels.width) < k_pixelTolerance &&
           std::abs(pixels.height - texels.height) < k_pixelTolerance;
}

std::vector<Rect> LevelPicture::findShownParts(const engine::Mat4& transform) const {
    const Rect whole{{}, getContentSize()};
    const std::optional<Rect> screen = uprightImage(transform, whole);
    std::vector<Rect> parts{{{}, {1.0f, 1.0f}}};
    if (!screen) return parts;

    for (const engine::Node* child : getChildren()) {
        // A child with a negative order is drawn before the picture, and hidden by it.
        const auto* cover = child->getLocalZOrder() >= 0 ? dynamic_cast<const OpaqueCover*>(child) : nullptr;
        const std::optional<Rect> covered = cover && child->isVisible() ? cover->getCoveredRect() : std::nullopt;
        // The inset takes 4 points off each dimension, so a cover no larger than that would give
        // an empty or inverted hole.
        if (!covered || covered->size.width <= 2.0f * k_holeInset || covered->size.height <= 2.0f * k_holeInset) {
            continue;
        }
        // Into fractions of the picture, which may be drawn mirrored.
        Rect hole = fromCorners((covered->minX() + k_holeInset - screen->minX()) / screen->size.width,
                                (covered->minY() + k_holeInset - screen->minY()) / screen->size.height,
                                (covered->maxX() - k_holeInset - screen->minX()) / screen->size.width,
                                (covered->maxY() - k_holeInset - screen->minY()) / screen->size.height);
        // Mirroring swaps the sides, so the far edge gives the new origin: a hole from 0.2 to 0.5
        // becomes one from 0.5 to 0.8.
        if (isFlippedX()) hole.origin.x = 1.0f - hole.maxX();
        if (isFlippedY()) hole.origin.y = 1.0f - hole.maxY();
        parts = cutOut(parts, hole);
    }
    return parts;
}
