/*
 * Cuts a sprite's quad into cells and moves each as a free piece. Quads and motions are parallel
 * vectors: index i in both is the same piece, so whatever adds to one must add to the other at the
 * same place. The constructor fills them, update moves the pieces and may then split one, and draw
 * tints and submits them in one batch.
 */
#include "graphics/effects/PixelShatter.h"

#include "engine/base/Random.h"

using engine::Quad;
using engine::Vec2;

namespace {
constexpr int k_maxQuads = 1023;
// A split adds three quads, so one that starts from 1019 ends at 1022, within the limit above.
constexpr int k_maxQuadsToSplit = 1020;
constexpr float k_framesPerSecond = 60.0f;
constexpr float k_inheritedSpread = 0.25f;  // of the speed range

float signedRandom(float range) {
    return engine::random::range(-range, range);
}

/// One cell of a grid laid over a parallelogram, counted from the bottom left.
Quad cellOf(const Quad& whole, int column, int row, int columns, int rows) {
    Quad cell;
    for (int corner = 0; corner < 4; ++corner) {
        // Corners run bottom left, bottom right, top left, top right, so the low bit picks the
        // column edge and the high bit the row edge. Column 1 of 4 spans 0.25 to 0.5.
        const float x = static_cast<float>(column + corner % 2) / static_cast<float>(columns);
        const float y = static_cast<float>(row + corner / 2) / static_cast<float>(rows);
        for (const auto part : {&engine::Vertex::position, &engine::Vertex::texCoord}) {
            const Vec2 origin = whole[0].*part;
            cell[corner].*part = origin + (whole[1].*part - origin) * x + (whole[2].*part - origin) * y;
        }
    }
    return cell;
}
}

PixelShatter::PixelShatter(const engine::Sprite& sprite, int columns, int rows, float speedRange, float spinRange,
                           bool inheritVelocity)
    : texture(sprite.getTexture()),
      blend(sprite.getBlend()),
      speedRange(speedRange),
      spinRange(spinRange),
      inheritVelocity(inheritVelocity) {
    setColor(sprite.getColor());
    setOpacity(sprite.getOpacity());
    shatterSprite(sprite, columns, rows);
    scheduleUpdate();
}

void PixelShatter::shatterSprite(const engine::Sprite& sprite, int columns, int rows) {
    Quad whole = sprite.getQuad();
    // Moves the origin to the sprite's anchor, so that a node put at the sprite's position covers
    // it exactly.
    for (engine::Vertex& corner : whole) corner.position -= sprite.getContentSize().at(sprite.getAnchorPoint());

    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // Cells past the limit are dropped. They fill by columns from the left, so a 40 by 40
            // grid keeps 25 columns and 23 cells.
            if (getQuadCount() == k_maxQuads) return;
            quads.push_back(cellOf(whole, column, row, columns, rows));
            motions.push_back(randomMotion({}, speedRange));
        }
    }
}

PixelShatter::Motion PixelShatter::randomMotion(Vec2 baseVelocity, float range) const {
    return {baseVelocity + Vec2{signedRandom(range), signedRandom(range)}, signedRandom(spinRange)};
}

void PixelShatter::subShatter() {
    if (quads.empty() || getQuadCount() >= k_maxQuadsToSplit) return;
    const int index = engine::random::below(getQuadCount());
    const Quad whole = quads[index];
    const Vec2 velocity = motions[index].velocity;
    // Three new slots before the old piece make four in a row, all overwritten below. The quad and
    // velocity were copied first because inserting shifts the elements.
    quads.insert(quads.begin() + index, 3, {});
    motions.insert(motions.begin() + index, 3, {});
    for (int quarter = 0; quarter < 4; ++quarter) {
        quads[index + quarter] = cellOf(whole, quarter / 2, quarter % 2, 2, 2);
        motions[index + quarter] =
            inheritVelocity ? randomMotion(velocity, k_inheritedSpread * speedRange) : randomMotion({}, speedRange);
    }
}

void PixelShatter::update(float dt) {
    // The first update counts as one frame whatever its dt, so a long wait before it cannot fling
    // the pieces apart.
    const float frames = std::exchange(started, true) ? dt * k_framesPerSecond : 1.0f;
    for (size_t i = 0; i < quads.size(); ++i) {
        Motion& motion = motions[i];
        const Vec2 center = (quads[i][0].position + quads[i][3].position) / 2.0f;
        const Vec2 turn = Vec2::fromAngle(motion.spin * frames);
        for (engine::Vertex& corner : quads[i]) {
            const Vec2 arm = corner.position - center;
            // Rotates the arm about the piece's centre, with turn holding the cosine and sine, and
            // adds the distance travelled.
            corner.position = center + motion.velocity * frames + arm * turn.x + arm.perpendicular() * turn.y;
        }
        motion.velocity += gravity;
    }
    if (engine::random::below(100) < splitChance) subShatter();
}

void PixelShatter::draw(engine::Renderer& renderer, const engine::Mat4& transform) {
    const engine::Color4 tint = engine::premultiplied(getDisplayedColor(), getDisplayedOpacity());
    for (Quad& quad : quads) {
        for (engine::Vertex& corner : quad) corner.color = tint;
    }
    renderer.addQuads({.texture = texture, .blend = blend, .globalZ = getGlobalZOrder()}, quads, transform);
}
