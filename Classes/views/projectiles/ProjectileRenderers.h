#pragma once

#include <array>

#include "engine/particles/ParticleEmitter.h"
#include "player/projectiles/SinusoidalBullet.h"
#include "views/ExploitableRenderComponent.h"

namespace Components {

/// A jet of fire that widens as it flies.
class FlameBulletRenderer : public RenderComponent {
public:
    explicit FlameBulletRenderer(GameObject* owner);

    void update(float dt) override;
    void setVisible(bool visible) override;

    OwnedNode<engine::ParticleEmitter> flame;

private:
    float age = 0.0f;
};

/// A sprite that points the way it flies.
class LaserBulletRenderer : public ExploitableRenderComponent {
public:
    LaserBulletRenderer(GameObject* owner, const Profile* profile);

    void update(float dt) override;
};

/// A rocket that points the way it flies, and its smoke.
class NukeRenderer : public ExploitableRenderComponent {
public:
    NukeRenderer(GameObject* owner, const Profile* profile);

    void update(float dt) override;
    void setVisible(bool visible) override;

    OwnedNode<engine::ParticleEmitter> smoke;
};

/// A sprite on each of the shot's bodies.
class SinusoidalBulletRenderer : public RenderComponent {
public:
    SinusoidalBulletRenderer(GameObject* owner, const Profile* profile);

    void update(float dt) override;
    void setVisible(bool visible) override;

private:
    std::array<OwnedNode<engine::Sprite>, SinusoidalBullet::k_segments> segments;
};

}
