#pragma once

#include <array>

#include "core/Component.h"
#include "engine/particles/ParticleEmitter.h"
#include "views/ViewNodes.h"

inline constexpr const char* k_fireParticles = "particles/squareFire.plist";
inline constexpr const char* k_smokeParticles = "particles/squareSmoke.plist";

/// Shows an emitter and starts it afresh, or hides and stops it.
void showEmitter(engine::ParticleEmitter* emitter, bool visible);

namespace Components {

/// Flames, and smoke above them.
class FireRenderer : public RenderComponent {
public:
    explicit FireRenderer(GameObject* owner);

    void update(float dt) override;
    void setVisible(bool visible) override;

    /// The share of the full emission; 0 stops it.
    void setIntensity(float intensity);
    /// The last particle is gone.
    bool isFinished() const;

private:
    struct Plume {
        Plume(const char* file, float scale, float pixelsUp);

        OwnedNode<engine::ParticleEmitter> emitter;
        float baseRate;
        float lift;
    };

    std::array<Plume, 2> plumes;
};

}
