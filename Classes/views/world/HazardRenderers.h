#pragma once

#include "views/NodeRenderer.h"
#include "views/SpriteRenderer.h"

class Hammer;

namespace Components {

/// Spikes that stab out, and sink back, on MESSAGE_ACTIVATE.
class RetractableSpikeRenderer : public SpriteRenderer {
public:
    RetractableSpikeRenderer(GameObject* spike, const Profile* profile) : SpriteRenderer(spike, profile, 1) {}

    void receiveMessage(int id, const MessageArgs& args) override;
};

/// A mine that bobs in the air.
class MineRenderer : public ExploitableRenderComponent {
public:
    MineRenderer(GameObject* mine, const Profile* profile) : ExploitableRenderComponent(mine, profile, 1) {}

    void update(float dt) override;
};

/// A spinning blade, as large as the saw's radius says.
class RadialSawRenderer : public NodeRenderer<engine::Sprite> {
public:
    RadialSawRenderer(GameObject* saw, const Profile* profile);

    void update(float dt) override;
};

/// A hammer on its mounting.
class HammerRenderer : public NodeRenderer<> {
public:
    explicit HammerRenderer(Hammer* hammer);

    void update(float dt) override;

private:
    const b2Body* head;
    engine::Sprite* arm;
};

}  // namespace Components
