/*
 * Runs a boss that waits on the floor, fires volleys of waving shots and hurls itself at the
 * player. The states decide when, and the boss's own methods do the work: idle leads to shoot and
 * back, or through jump and fall back to idle. Counters kept in the states outlast a single visit
 * and set the order of the attacks. Idle starts no attack while there is no player.
 */
#include "enemies/bosses/MechBoss.h"

#include "core/GameObjectManager.h"
#include "core/GraphicsManager.h"
#include "engine/base/Random.h"
#include "physics/BodyBuilder.h"
#include "physics/PhysicsFunctions.h"
#include "player/Character.h"
#include "player/projectiles/BulletsPool.h"
#include "player/projectiles/SinusoidalBullet.h"
#include "views/bosses/MechBossRenderer.h"

namespace {

constexpr float k_halfWidth = 1.25f;  // metres
constexpr float k_halfHeight = 1.0f;
constexpr float k_density = 10.0f;
constexpr float k_friction = 0.05f;
constexpr float k_muzzleHeight = 0.5f;
const b2Vec2 k_lifeBarPlace{0.5f, 0.75f};

constexpr float k_minIdleSeconds = 1.5f;
constexpr float k_maxIdleSeconds = 3.0f;
constexpr int k_volleysPerLeap = 3;
constexpr float k_leapSeconds = 2.0f;

constexpr float k_volleySeconds = 1.0f;
constexpr int k_burstShots = 5;
constexpr float k_burstInterval = 0.5f;
constexpr int k_radialShots = 5;

// The wave that a shot follows.
constexpr float k_amplitudeOffset = 5.0f;
constexpr float k_amplitudeGrowth = 0.125f;
constexpr float k_angularFrequency = 5.0f;
constexpr float k_shotSpeed = 2.5f;

Character* player() {
    return GameObjectManager::getInstance()->player;
}

// When the pool yields nothing, or a bullet of another type, the cast gives null and the shot is
// dropped without a word to the caller.
void shootWave(const b2Vec2& origin, const b2Vec2& direction, float phase) {
    Ammo* shot = BulletsPool::getInstance()->getFirstElemAvailable("SinusoidalBullet", MASK_ENEMY_BULLET);
    if (auto* wave = dynamic_cast<SinusoidalBullet*>(shot)) {
        wave->reset(direction, origin, k_amplitudeOffset, k_amplitudeGrowth, phase, k_angularFrequency, k_shotSpeed);
    }
}

}

namespace FSMachine {

class StateMechBossIdle : public State<MechBoss> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs&) override {
        idleDuration = engine::random::range(k_minIdleSeconds, k_maxIdleSeconds);
    }
    void onUpdateFunc() override { owner->checkFlip(); }
    void onFixedUpdateFunc() override {
        // A reported death ends the step, so no second message follows it. The floor test keeps
        // the boss from attacking in mid-air.
        if (reportDeath() || !owner->hitFloor() || timeInState <= idleDuration || !player()) return;
        // The count runs 0, 1, 2, 3 and round again: 0 to 2 fire a volley, 3 leaps. It moves on in
        // onExitFunc, so this choice still sees the old value.
        sendMessage(idleCount < k_volleysPerLeap ? MESSAGE_SHOOT : MESSAGE_JUMP);
    }
    void onExitFunc() override { idleCount = (idleCount + 1) % (k_volleysPerLeap + 1); }

private:
    float idleDuration = 0.0f;
    int idleCount = 0;
};

class StateMechBossShoot : public State<MechBoss> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs&) override {
        singleShots = 0;
        if (pattern == PAIR) owner->shootTwoBullets();
        if (pattern == BURST) continueBurst();
        if (pattern == FAN) owner->shootRadialBullets();
    }
    void onFixedUpdateFunc() override {
        if (reportDeath()) return;
        if (pattern == BURST && timeInState >= k_burstInterval) continueBurst();
        // Each burst shot sets timeInState back to zero, so the count ends a burst: one shot on
        // entry and four more at half-second intervals, about 2 s. The other patterns leave the
        // count at 0 and end after 1 s. The interval must stay below k_volleySeconds, or the time
        // limit would cut a burst short.
        if (singleShots == k_burstShots || timeInState > k_volleySeconds) sendMessage(MESSAGE_CALM_DOWN);
    }
    void onExitFunc() override { pattern = (pattern + 1) % PATTERNS; }

private:
    enum { PAIR, BURST, FAN, PATTERNS };

    void continueBurst() {
        owner->shootSingleBullet();
        ++singleShots;
        timeInState = 0.0f;
    }

    // Only the first pattern is random; after that they take turns, such as burst, fan, pair,
    // burst.
    int pattern = engine::random::below(PATTERNS);
    int singleShots = 0;
};

class StateMechBossJump : public State<MechBoss> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs&) override { owner->leapAtPlayer(); }
    void onFixedUpdateFunc() override {
        // Past the top of the arc; or still on the floor, if the player is so far below that the leap led down.
        if (!reportDeath() && owner->getLinearVelocity().y <= 0.0f) sendMessage(MESSAGE_FALL);
    }
};

class StateMechBossFall : public State<MechBoss> {
public:
    using State::State;

    void onFixedUpdateFunc() override {
        if (!reportDeath() && owner->hitFloor()) sendMessage(MESSAGE_LAND);
    }
    void onExitFunc() override { GraphicsManager::getInstance()->shake(); }
};

class StateMechBossFSM : public State<MechBoss> {
public:
    explicit StateMechBossFSM(MechBoss* boss) : State("STATE_MECH_BOSS_FSM", boss) {
        auto* idle = addState<StateMechBossIdle>("STATE_MECH_BOSS_IDLE");
        auto* jump = addState<StateMechBossJump>("STATE_MECH_BOSS_JUMP");
        auto* fall = addState<StateMechBossFall>("STATE_MECH_BOSS_FALL");
        auto* shoot = addState<StateMechBossShoot>("STATE_MECH_BOSS_SHOOT");
        addBossDeath(*this, "STATE_MECH_BOSS_DIE", {idle, shoot, jump, fall});
        idle->addMessageTransitions({{MESSAGE_SHOOT, shoot}, {MESSAGE_JUMP, jump}});
        shoot->addMessageTransition(MESSAGE_CALM_DOWN, idle);
        jump->addMessageTransition(MESSAGE_FALL, fall);
        fall->addMessageTransition(MESSAGE_LAND, idle);
        start(idle);
    }
};

}

namespace Components {
using MechBossFSMComponent = FSMComponent<FSMachine::StateMechBossFSM>;
}

MechBoss::MechBoss(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Grounded(profile, position, serializable, world) {
    const auto box =
        FixtureBuilder::box(k_halfWidth, k_halfHeight).density(k_density).friction(k_friction).filter(FILTER_ENEMY);
    setMainBody(BodyBuilder(b2_dynamicBody, position).fixedRotation().neverSleeps().fixture(box).build(world));

    const auto* renderer = addComponent<Components::MechBossRenderer>(this, profile);
    addStateMachine<Components::MechBossFSMComponent>(this);
    addLifeBar(*renderer, k_lifeBarPlace);
}

void MechBoss::checkFlip() {
    if (player()) flipped = player()->getWorldPos().x <= getWorldPos().x;
}

void MechBoss::leapAtPlayer() {
    if (!player()) return;
    const b2Vec2 way = player()->getWorldPos() - getWorldPos();
    // Solves way = v * T + g * T * T / 2 for v, with T = 2 s. For a player 6 m away on the level
    // and gravity (0, -10), v is (3, 10): 1 s up, 1 s down and 6 m along. The aim is taken once,
    // so a player who moves on is not followed.
    setLinearVelocity(1 / k_leapSeconds * way - k_leapSeconds / 2 * world->GetGravity());
}

void MechBoss::shootSingleBullet() {
    shootForward(0.0f);
}

void MechBoss::shootTwoBullets() {
    shootForward(0.0f);
    // Half a turn out of phase, so that this shot swings up where the first swings down.
    shootForward(b2_pi);
}

void MechBoss::shootRadialBullets() {
    for (int shot = 0; shot < k_radialShots; ++shot) {
        // Both ends of the half circle are included: five shots go at 0, 45, 90, 135 and 180
        // degrees. Dividing by one less than the count needs at least two shots.
        shootWave(getWorldPos(), directionOf(b2_pi * static_cast<float>(shot) / (k_radialShots - 1)), 0.0f);
    }
}

void MechBoss::shootForward(float phase) {
    shootWave(getWorldPos() + b2Vec2(getFacing() * k_halfWidth, k_muzzleHeight), {getFacing(), 0.0f}, phase);
}
