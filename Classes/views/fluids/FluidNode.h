#pragma once

#include "graphics/ShaderSprites.h"
#include "views/ViewNodes.h"
#include "views/fluids/HeightField.h"

class Fluid;
class NoiseVolume;

namespace Components {

/// Draws a fluid from its bottom up to its waves, over the finished scene.
class FluidNode : public InLevelSpace<engine::Node>, public OpaqueCover {
public:
    /// One fixed step of the waves, stirred while they are on screen. Drawing changes nothing, so that a picture
    /// taken between two frames leaves the run as it was.
    void integrate();
    /// x is in level points. The second layer, where there is one, is the topmost.
    void makeSplash(float x, float speed, bool secondLayer);
    /// The fluid at rest, in level points.
    engine::Rect getBounds() const;
    const std::vector<HeightField>& getLayers() const { return layers; }

    void setVisible(bool value) override;
    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;
    /// Up to the lowest trough, which the waves never leave uncovered.
    std::optional<engine::Rect> getCoveredRect() const override;

protected:
    FluidNode(const Fluid* shown, int layerCount);

    /// Called in each frame in which the fluid is on screen.
    virtual void customDraw(const engine::Rect& bounds) = 0;

    struct Strip {
        engine::Paint paint;
        engine::Ref<engine::Material> material;
    };

    void setStrip(int layer, engine::Material* material, const engine::Texture* texture = nullptr);

    std::vector<Strip> strips;         // one below each layer of waves
    OwnedNode<engine::Node> dressing;  // what the fluid shows inside the level; its space is level points
    bool onScreen = false;             // in the last frame drawn

private:
    bool checkVisibility(const engine::Rect& bounds, const engine::Rect& view, const engine::Mat4& transform) const;
    /// The small random stir that keeps a shown surface alive.
    void makeAmbientSplashes();
    float surfaceAt(const engine::Rect& bounds, std::size_t layer, std::size_t column) const;
    void buildStrip(const engine::Rect& bounds, std::size_t layer);

    const Fluid* fluid;
    std::vector<HeightField> layers;  // from the bottom up
    std::vector<engine::Vertex> vertices;
    std::vector<GLushort> indices;
};

/// Water: the scene bent and tinted, under a band that mirrors it, with caustics on the walls above.
class WaterNode : public FluidNode {
public:
    static WaterNode* create(const Fluid* shown, engine::Texture* scene) {
        return engine::make<WaterNode>(shown, scene);
    }
    WaterNode(const Fluid* shown, engine::Texture* scene);

    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;

private:
    void customDraw(const engine::Rect& bounds) override;
    void placeCaustics();

    CausticEffectNode* caustics;
};

/// Lava: churning noise, with smoke and bubbles.
class LavaNode : public FluidNode {
public:
    static LavaNode* create(const Fluid* shown) { return engine::make<LavaNode>(shown); }
    explicit LavaNode(const Fluid* shown);

    void update(float dt) override;

private:
    void customDraw(const engine::Rect& bounds) override;
    void addSmoke();
    void addBubble();

    engine::Ref<NoiseVolume> volume;
    engine::Node* smoke;
    double animationProgress = 0.0;
};

}  // namespace Components
