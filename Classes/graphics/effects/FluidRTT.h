#pragma once

#include <vector>

#include "engine/scene/RenderTexture.h"

class LiquidSystem;
class ParticleManagerObject;

/// One soft black blob for each drop of a liquid, at its place on the screen: where they overlap, alpha builds up.
class FluidRTTNode : public engine::Node {
public:
    static FluidRTTNode* create(int dropCount) { return engine::make<FluidRTTNode>(dropCount); }
    explicit FluidRTTNode(int dropCount);

    void createDrop();
    void deleteDrop();
    /// Shows the drops of the liquid, or none without one.
    void showDrops(const LiquidSystem* liquid);
    /// Shows one drop in the middle of the screen, whatever the liquid holds.
    void showSpecimen();
    int getShownCount() const { return shownCount; }

private:
    std::vector<engine::Ref<engine::Sprite>> drops;
    int shownCount = 0;
};

/// Blood and water as one premultiplied picture of the screen at half its size, for the screen's shader to lay on.
class FluidRTT : public engine::RenderTexture {
public:
    static FluidRTT* create(engine::Size screen, engine::PixelFormat format) {
        return engine::make<FluidRTT>(screen, format);
    }
    FluidRTT(engine::Size screen, engine::PixelFormat format);

    void update(float dt) override;
    /// True while not a drop shows, so that the picture is wholly transparent.
    bool isEmpty() const { return empty; }
    /// For drawing the level unseen as it loads. On, each liquid shows one drop, drawn at once, and the screen lays
    /// the liquids on the level until it is off; off, every picture is transparent again, as it was made.
    void showSpecimens(bool on);

private:
    struct Liquid {
        Liquid(engine::Size size, engine::PixelFormat format, int dropCount, engine::Color4F tint, engine::Blend blend);
        /// False when the target was empty and still is.
        bool redraw(const LiquidSystem* system);
        void draw(engine::Color4F clearTo);

        engine::Ref<FluidRTTNode> node;
        engine::Ref<engine::RenderTexture> target;
        engine::Color4F tint;
    };

    /// Lays the liquids' pictures on one another.
    void compose();

    engine::Weak<ParticleManagerObject> particles;
    Liquid blood;
    Liquid water;
    bool empty = true;
};
