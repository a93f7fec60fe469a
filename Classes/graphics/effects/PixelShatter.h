#pragma once

#include <vector>

#include "engine/scene/Sprite.h"

/// A sprite broken into a grid of pieces that fly apart, spin and fall. The caller places it where the sprite was.
class PixelShatter : public engine::Node {
public:
    /// The ranges are in points and radians a frame.
    static PixelShatter* create(engine::Sprite* sprite, int columns, int rows, float speedRange, float spinRange,
                                bool inheritVelocity) {
        return engine::make<PixelShatter>(*sprite, columns, rows, speedRange, spinRange, inheritVelocity);
    }
    PixelShatter(const engine::Sprite& sprite, int columns, int rows, float speedRange, float spinRange,
                 bool inheritVelocity);

    /// Splits one piece, picked at random, in four.
    void subShatter();
    int getQuadCount() const { return static_cast<int>(quads.size()); }
    const engine::Quad& getQuad(int index) const { return quads[index]; }

    void update(float dt) override;
    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;

    engine::Vec2 gravity;  ///< added to every velocity once a frame
    int splitChance = 0;   ///< percent, each frame

private:
    struct Motion {
        engine::Vec2 velocity;
        float spin;
    };

    void shatterSprite(const engine::Sprite& sprite, int columns, int rows);
    Motion randomMotion(engine::Vec2 baseVelocity, float range) const;

    std::vector<engine::Quad> quads;
    std::vector<Motion> motions;
    engine::Ref<engine::Texture> texture;
    engine::Blend blend;
    float speedRange;
    float spinRange;
    bool inheritVelocity;
    bool started = false;
};
