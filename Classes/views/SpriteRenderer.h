#pragma once

#include "views/ExploitableRenderComponent.h"

namespace Components {

/// The general view: an animated sprite at a point of its owner's body, always turned and mirrored with it.
class SpriteRenderer : public ExploitableRenderComponent {
public:
    SpriteRenderer(GameObject* owner, const Profile* profile, int z, const b2Vec2& offset = b2Vec2_zero);

    void receiveMessage(int id, const MessageArgs& args) override;
    void update(float dt) override;

    /// Loops the first animation of the profile, if it has any.
    void playFirstAnimation(const Profile* profile);

    void setScale(float scale) { sprite->setScale(scale); }
    void setScaleX(float scale) { sprite->setScaleX(scale); }
    void setScaleY(float scale) { sprite->setScaleY(scale); }
    float getScale() const { return sprite->getScale(); }
    float getScaleX() const { return sprite->getScaleX(); }
    float getScaleY() const { return sprite->getScaleY(); }
    void setColor(const engine::Color4F& color);
    void blink(float duration, int times);

    /// A glint that passes over the sprite every few seconds.
    void flickering(bool on);

    b2Vec2 offset;  ///< metres, on the body; not mirrored

private:
    void advanceFlicker(float dt);

    bool flickeringOn = false;
    float flickerTime = 0.0f;
};

}
