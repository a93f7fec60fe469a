#pragma once

#include "core/GameObject.h"

/// Base of the objects that a mission counts as its bosses: it is complete when they are all gone.
class Boss : public GameObject {
public:
    Boss(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    /// One that was saved in its death throes does not come back.
    void onGameSerializationFinished(int token) override;
};
