#pragma once

#include "views/enemies/EnemyRenderer.h"

namespace Components {

/// Walks, throws and rests.
class YetiRenderer : public EnemyRenderer {
public:
    YetiRenderer(GameObject* owner, const Profile* profile);

private:
    void react(int message) override;
};

/// Waddles and slides.
class PenguinRenderer : public EnemyRenderer {
public:
    PenguinRenderer(GameObject* owner, const Profile* profile);
};

/// Marches, fires and crouches behind the shield.
class ShieldSoldierRenderer : public EnemyRenderer {
public:
    ShieldSoldierRenderer(GameObject* owner, const Profile* profile);
};

/// Plays the three animations that the profile lists: idle, jump and land.
class JumperEnemyRenderer : public EnemyRenderer {
public:
    JumperEnemyRenderer(GameObject* owner, const Profile* profile);

private:
    void react(int message) override;
};

/// Plays the four animations that the profile lists: idle, walk, jump and fall.
class ComplexPatrollerRenderer : public EnemyRenderer {
public:
    ComplexPatrollerRenderer(GameObject* owner, const Profile* profile);

    void update(float dt) override;

private:
    void react(int message) override;

    bool falling = false;
};

}
