#pragma once

#include <vector>

#include "core/Singleton.h"
#include "engine/base/Matrix.h"
#include "engine/base/Ref.h"
#include "graphics/Rgb.h"

class b2World;
class GameObject;
class GLESRenderer;
class LightGameObject;
struct b2Vec2;
namespace engine {
class Texture;
}

/// Knows the level's lights: draws them with their shadows into the light map, and tells how well they show an object.
class Box2dShadowEngine : public VariadicSingleton<Box2dShadowEngine> {
public:
    enum VISIBILITY_LEVELS { NOT_VISIBLE, PARTIALLY_VISIBLE, FULLY_VISIBLE };

    Box2dShadowEngine(b2World* world, GLESRenderer* renderer);
    /// Removes the lights that are left from the level.
    ~Box2dShadowEngine() override;

    void addLight(LightGameObject* light);
    void removeLight(LightGameObject* light);
    const std::vector<LightGameObject*>& getLights() const { return lights; }

    /// Adds the lights to a target that holds the ambient colour, with an alpha of 0. The matrix takes level pixels to
    /// that target.
    void draw(const engine::Mat4& matrix);
    /// Only lights that cast shadows count.
    VISIBILITY_LEVELS testVisivility(const GameObject* object) const;

    Rgb ambientColor{0.1f, 0.1f, 0.1f};

private:
    void drawLight(const engine::Mat4& matrix, LightGameObject& light);
    /// Draws the lights that wait in the renderer's batch.
    void endLightRun();
    void renderSoftShadows(const engine::Mat4& matrix, const LightGameObject& light);
    bool isBlocked(const b2Vec2& from, const b2Vec2& to, const GameObject* ignored) const;

    b2World* world;
    GLESRenderer* renderer;
    std::vector<LightGameObject*> lights;
    engine::Ref<engine::Texture> penumbraTexture;
    engine::Ref<engine::Texture> pointLightTexture;
    engine::Ref<engine::Texture> spotLightTexture;
    const engine::Texture* queuedLights = nullptr;  // the picture of the lights in the renderer's batch, if any
    bool shadowsCleared = false;                    // the target's alpha channel is all 0
};
