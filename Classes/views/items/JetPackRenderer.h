#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "graphics/AutoRemovableMotionStreak.h"
#include "views/ExploitableRenderComponent.h"

namespace Components {

/// The jet pack, and the bubbles and the streak of its exhaust.
class JetPackRenderer : public ExploitableRenderComponent {
public:
    JetPackRenderer(GameObject* owner, const Profile* profile);
    /// Reads the trail and the streak.
    static void preload();
    ~JetPackRenderer() override;

    void update(float dt) override;
    void setVisible(bool visible) override;

    /// What is already in the air fades by itself.
    void pauseEmitter();
    void resumeEmitter();

private:
    OwnedNode<engine::ParticleEmitter> trail;
    const float emissionRate;
    const engine::Ref<engine::Texture> streakTexture;
    engine::Ref<AutoRemovableMotionStreak> streak;
};

}
