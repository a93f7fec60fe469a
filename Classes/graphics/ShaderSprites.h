#pragma once

#include "engine/scene/Sprite.h"
#include "graphics/LevelPicture.h"

/// Takes level points to the screen, as the camera stands now.
engine::Mat4 getLevelToScreenTransform();

/// A node that is placed in level points although it hangs on the main sprite, where it can read the finished scene.
template <class Base>
class InLevelSpace : public Base {
public:
    using Base::Base;
    void visit(engine::Renderer& renderer, const engine::Mat4&) override {
        Base::visit(renderer, getLevelToScreenTransform());
    }
};

/// A material for a shader that samples the scene or the light map at the place it draws.
engine::Material* createSceneMaterial(engine::Program* program);
/// One for a program with the water surface's fragment shader.
engine::Material* createReflectionMaterial(engine::Program* program);
/// Mirrors the scene at that height of the level, in points.
void setReflectionLine(engine::Material& material, float levelY);
engine::Texture* getRepeatingTexture(const std::string& file);

/// A rectangle of the level that mirrors the scene above it, like a still pool.
class WaterReflectionEffect : public InLevelSpace<engine::Sprite>, public OpaqueCover {
public:
    static WaterReflectionEffect* createWithTexture(engine::Texture* scene, engine::Size size) {
        return engine::make<WaterReflectionEffect>(scene, size);
    }
    WaterReflectionEffect(engine::Texture* scene, engine::Size size);

    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;
    std::optional<engine::Rect> getCoveredRect() const override;
};

/// The light that waves throw on whatever solid stands over them.
class CausticEffectNode : public engine::Sprite {
public:
    static CausticEffectNode* create() { return engine::make<CausticEffectNode>(); }
    CausticEffectNode();

    /// Stretches it over a rectangle of its parent; the pattern keeps its size.
    void cover(const engine::Rect& area);
};

/// Ripples the scene behind it, in the shape of a sprite frame.
class WavesSprite : public engine::Sprite {
public:
    /// Null when there is no such frame.
    static WavesSprite* createWithSpriteFrameName(const std::string& name, engine::Texture* background);
    static WavesSprite* createWithSpriteFrame(engine::SpriteFrame* mask, engine::Texture* background);
    WavesSprite(engine::SpriteFrame* mask, engine::Texture* background);
};
