#pragma once

#include <array>

#include "views/ViewNodes.h"
#include "world/ParticleManagerObject.h"

namespace Components {

/// The spent cartridges that are in the air or lie about.
class BulletClipsRenderer : public RenderComponent {
public:
    explicit BulletClipsRenderer(ParticleManagerObject* particles);

    void update(float dt) override;
    void setVisible(bool visible) override;

private:
    const ParticleManagerObject* particles;
    std::array<OwnedNode<engine::Sprite>, ParticleManagerObject::k_clipCount> sprites;
};

}
