#pragma once

#include <array>

#include "engine/particles/ParticleEmitter.h"
#include "views/ExploitableRenderComponent.h"
#include "views/overlays/StatusBar.h"
#include "world/cloth/VerletCloth.h"

class Character;

namespace Components {

/// The ninja on screen: his animations, after-images and scarf, his breath, and the looks of hurt and power-ups.
class CharacterRenderer : public ExploitableRenderComponent {
public:
    CharacterRenderer(Character* player, const Profile* profile);

    void fixedUpdate(float dt) override;
    void update(float dt) override;
    void receiveMessage(int id, const MessageArgs& args) override;
    void setVisible(bool visible) override;

    /// A one-shot that is still running plays to its end.
    void changeAnim(const std::string& name, bool loop);
    const std::string& getCurrentAnimation() const { return currentAnimation; }
    /// The colour flash after a hit.
    void blink(bool on);
    /// Collapses the after-images onto him.
    void respawn();

    std::array<OwnedNode<engine::Sprite>, 6> ghosts;  ///< newest first
    StatusBar oxygenGauge;
    OwnedNode<engine::ParticleEmitter> bubbles;
    OwnedNode<engine::Sprite> energyBall;

private:
    void showMovement(int id);
    void setGrabbing(bool on);
    void applyOpacities();
    /// Steady until the last seconds of a power-up, then blinking ever faster.
    bool isPowerUpLit(float secondsLeft) const;
    b2Vec2 getScarfForce() const;
    void updateInvisibility();
    void updateFlash(float dt);
    void updateGhosts();
    void updateEnergyBall();
    void updateBreath();

    const Character* character;
    VerletCloth cloth;
    OwnedNode<engine::Node> clothView;
    engine::Ref<engine::Material> flash;
    std::string currentAnimation;
    float blinkClock = 0.0f;
    bool blinking = false;
    bool climbing = false;
    bool walking = false;
    bool grabbing = false;
    bool detectable;
};

}
