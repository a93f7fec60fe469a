#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "views/ExploitableRenderComponent.h"

namespace Components {

/// Base of the fighting bosses' views. It flashes when hurt; once dying it smokes and explodes twice a second.
class BossRenderer : public ExploitableRenderComponent {
public:
    BossRenderer(GameObject* owner, const Profile* profile);

    void update(float dt) override;
    void receiveMessage(int id, const MessageArgs& args) override;
    void setVisible(bool visible) override;

    /// The sprite's animation, or the last it ran.
    const std::string& getAnimationName() const { return currentAnimation; }

protected:
    /// Level with the explosions, which come later and so are drawn in front of the wreck.
    static constexpr int k_z = 0;

    /// Puts the nodes where the boss is, each frame.
    virtual void place() = 0;

    /// Hears each message that arrives while the view is enabled.
    virtual void react(int message) = 0;

    virtual b2Vec2 getSmokePos() const;

    /// Starts the animation, unless it is the current one.
    void switchTo(const std::string& animation, bool loop = true);
    void startDying();
    static engine::ParticleEmitter* createSmoke();

    float clock = 0.0f;  ///< seconds
    std::string currentAnimation;

private:
    void explodeNearby();

    OwnedNode<engine::ParticleEmitter> smoke;  ///< null until it is dying
    float nextExplosion = 0.0f;
};

}
