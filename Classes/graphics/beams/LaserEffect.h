#pragma once

#include <box2d/b2_math.h>

#include "core/Sound.h"
#include "views/ViewNodes.h"

class LightGameObject;

/// Draws a flickering beam with a flare at each end. It stands in front of the lit level, so darkness does not dim it.
class LaserRenderer : public engine::Node {
public:
    static LaserRenderer* create() { return engine::make<LaserRenderer>(); }
    LaserRenderer();

    /// The ends are in the level's pixels.
    void setBeam(engine::Vec2 start, engine::Vec2 end, float halfWidth, engine::Color4F color);
    void showFlares(bool shown) { flaresShown = shown; }

    void update(float dt) override;
    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;

private:
    struct Flare {
        float size = 1.0f;      // of a full flare
        float rotation = 0.0f;  // degrees
    };
    /// What flickers, for one frame.
    struct Flicker {
        float beamOpacity = 1.0f;
        Flare start;
        Flare end;
    };

    engine::Quad beamQuad(engine::Color4F color) const;
    void drawFlare(engine::Renderer& renderer, const engine::Mat4& levelToScreen, engine::Vec2 point, Flare look);

    engine::Ref<engine::Texture> beamTexture;
    engine::Ref<engine::Texture> overlayTexture;
    engine::Ref<engine::Sprite> flare;
    engine::Vec2 from;
    engine::Vec2 to;
    engine::Color4F beamColor;
    float thickness = 0.0f;
    bool flaresShown = true;
    Flicker flicker;
};

/// A laser: the beam, a pulsing light at its middle and a hum. It starts switched off.
class LaserEffect : NonCopiable {
public:
    LaserEffect();
    ~LaserEffect();

    /// May be called every frame.
    void setActive(bool on);
    bool isActive() const { return renderer->isVisible(); }

    /// The ends are in metres; the thickness is half the beam's width, in pixels.
    void drawLaser(const b2Vec2& from, const b2Vec2& to, float thickness, float red, float green, float blue,
                   bool flares);

private:
    OwnedNode<LaserRenderer> renderer;
    engine::Weak<LightGameObject> light;
    LoopingSound hum;
};
