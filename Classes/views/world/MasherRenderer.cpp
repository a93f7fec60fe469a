/*
 * Builds the masher's picture anew on each draw from its current size and position, so a change in
 * length needs no message. The node keeps a plain pointer to the masher, which has to outlive it.
 */
#include "views/world/MasherRenderer.h"

#include <algorithm>
#include <cmath>

#include "core/Profile.h"
#include "core/Units.h"
#include "world/hazards/Masher.h"

using engine::Rect;

namespace {
constexpr int k_z = -1;
}

namespace Components {

MasherRenderNode::MasherRenderNode(const Masher* shown, const Profile* profile)
    : masher(shown), shaft(engine::frames::get("masherShaft.png")), face(engine::frames::get(profile->getSprite())) {}

void MasherRenderNode::draw(engine::Renderer& renderer, const engine::Mat4& transform) {
    if (!shaft || !face) return;
    const engine::Vec2 size = toPixels(masher->getFaceSize());
    // The masher's position is the middle of its top edge, so the lower left corner is half a
    // width to the left and a full height down.
    const engine::Vec2 corner = toPixels(masher->getWorldPos()) - engine::Vec2{size.x / 2, size.y};
    // One piece to about a metre: 2.6 m gives 3 pieces of 0.87 m. The minimum of one keeps a width
    // under half a metre from dividing by zero below.
    const int pieceCount = std::max(static_cast<int>(std::lround(masher->getFaceSize().x)), 1);
    const float pieceWidth = size.x / static_cast<float>(pieceCount);

    // Whatever of the face has gone up into the ceiling is cut off.
    const float fullFaceHeight = face->getPixelRect().size.height * k_artScale;
    const float faceHeight = std::min(fullFaceHeight, size.y);
    Rect faceUv = face->getUvRect();
    // With a full height of 20 and only 15 left, a quarter of the picture's height is skipped. A
    // masher longer than its face hides nothing.
    const float hidden = faceUv.size.height * (1.0f - faceHeight / fullFaceHeight);
    faceUv.origin.y += hidden;
    faceUv.size.height -= hidden;

    for (int i = 0; i < pieceCount; ++i) {
        const float x = corner.x + pieceWidth * static_cast<float>(i);
        // The shaft fills what is left above the face, which is no height at all while the face is
        // being cut.
        const Rect shaftArea{{x, corner.y + faceHeight}, {pieceWidth, size.y - faceHeight}};
        const Rect faceArea{{x, corner.y}, {pieceWidth, faceHeight}};
        renderer.addQuad({shaft->getTexture()}, engine::makeQuad(shaftArea, shaft->getUvRect(), {}), transform);
        renderer.addQuad({face->getTexture()}, engine::makeQuad(faceArea, faceUv, {}), transform);
    }
}

MasherRenderer::MasherRenderer(Masher* masher, const Profile* profile)
    : NodeRenderer(masher, addToLevel(engine::make<MasherRenderNode>(masher, profile), k_z)) {}

}  // namespace Components
