#pragma once

#include "core/Component.h"
#include "engine/particles/ParticleEmitter.h"
#include "views/ViewNodes.h"

namespace Components {

/// A trail of smoke from a point of its owner's main body.
class SmokeRenderer : public RenderComponent {
public:
    SmokeRenderer(GameObject* owner, const b2Vec2& offset, float scale);

    void update(float dt) override;
    void setVisible(bool visible) override { emitter->setVisible(visible); }
    const engine::ParticleEmitter* getEmitter() const { return emitter.get(); }

private:
    void followOwner();

    OwnedNode<engine::ParticleEmitter> emitter;
    b2Vec2 offset;
};

}
