#pragma once

#include "core/Component.h"
#include "engine/particles/ParticleEmitter.h"
#include "views/ViewNodes.h"

namespace Components {

/// A cloud of dust on the ground straight below its owner.
class DustRenderer : public RenderComponent {
public:
    DustRenderer(GameObject* owner, float scale);

    void update(float dt) override;
    void setVisible(bool visible) override { emitter->setVisible(visible); }
    const engine::ParticleEmitter* getEmitter() const { return emitter.get(); }

private:
    OwnedNode<engine::ParticleEmitter> emitter;
};

}
