#pragma once

#include "core/GameObject.h"

/// Harmless scenery: it perches and tweets, takes off when something comes by, and in time returns.
class Bird : public GameObject {
public:
    Bird(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void update(float dt) override;
    void BeginContact(b2Contact* contact) override;

private:
    void scheduleTweet();

    float nextTweetTime = 0.0f;  // on the clock of the object
};
