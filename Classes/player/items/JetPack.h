#pragma once

#include "core/Sound.h"
#include "player/items/Item.h"

class LightGameObject;

namespace Components {
class JetPackRenderer;
}

/// Lifts its holder while jump is held and the fuel lasts, and refills while it is not.
class JetPack : public Item {
public:
    JetPack(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);
    ~JetPack() override;
    static void preload();

    void preFixedUpdate(float dt) override;
    void update(float dt) override;
    void receiveMessage(int messageId, const MessageArgs& args) override;

    float fuel = 1.0f;  ///< 0 to 1

private:
    void lift();
    void showThrust(bool on);

    Components::JetPackRenderer* renderer;
    engine::Weak<LightGameObject> light;
    LoopingSound roar;
};
