/*
 * Runs a tank through a loop of driving, turning and shooting, with one weapon for each stop. The
 * shoot state takes its weapon from a table that holds the rhythm and the function to call, and
 * moves on to the next entry as it is left. Grenades and shells are launched at once from a shared
 * pool. The laser only stores a spot and two times, and fixedUpdate compares them with the clock
 * to show the mark, then fire, then clear both.
 */
#include "enemies/bosses/TankBoss.h"

#include "core/GameObjectManager.h"
#include "core/GraphicsManager.h"
#include "core/Sound.h"
#include "engine/base/Random.h"
#include "physics/BodyBuilder.h"
#include "physics/PhysicsFunctions.h"
#include "player/Character.h"
#include "player/projectiles/Ammo.h"
#include "player/projectiles/BulletsPool.h"
#include "views/bosses/TankBossRenderer.h"
#include "world/explosions/ExplosionManager.h"

namespace {

// Metres, from the body's centre.
const b2Vec2 k_hullHalfSize{1.75f, 0.7f};
// The hull spans heights from -1.05 to 0.35 and the turret from 0.25 to 1.0, so the two boxes
// overlap by 0.1 and leave no gap for a shot.
const b2Vec2 k_hullCentre{0.0f, -0.35f};
const b2Vec2 k_turretHalfSize{0.5f, 0.375f};
const b2Vec2 k_turretCentre{-0.2f, 0.625f};
const b2Vec2 k_mortarMouth{-0.25f, 1.5f};
constexpr float k_cannonLength = 2.5f;
constexpr float k_laserBarrelLength = 1.4f;
constexpr float k_laserHeight = 0.7f;
const b2Vec2 k_lifeBarPlace{0.5f, 1.0f};

constexpr float k_turnSeconds = 1.6f;
constexpr float k_shootSeconds = 6.0f;

constexpr float k_lowestLob = b2_pi / 6;
constexpr float k_highestLob = b2_pi / 3;
constexpr float k_grenadeImpulse = 0.15f;
constexpr float k_shellImpulse = 0.5f;
constexpr float k_laserDelay = 0.5f;
constexpr float k_laserSeconds = 1.0f;
// Compared with a squared distance: the real reach is about 0.71 m.
constexpr float k_laserReachSquared = 0.5f;

void markPlayer(TankBoss& tank) {
    const Character* player = GameObjectManager::getInstance()->player;
    if (player && player->isDetectable()) tank.shootLaser(player->getWorldPos(), k_laserDelay, k_laserSeconds);
}

struct Salvo {
    float interval;
    float seconds;
    void (*fire)(TankBoss&);
};

constexpr Salvo k_salvos[] = {
    {0.8f, 4.5f, [](TankBoss& tank) { tank.shootFragGrenade(); }},
    {1.5f, 4.8f, [](TankBoss& tank) { tank.shootMegaBullet(); }},
    {2.0f, 4.5f, markPlayer},
};
constexpr int k_salvoCount = std::ssize(k_salvos);

}

namespace FSMachine {

class StateTankBossMove : public StateBossPace {
public:
    StateTankBossMove(std::string name, TankBoss* tank)
        : StateBossPace(std::move(name), tank, MESSAGE_FLIP), tank(tank) {}

    void onUpdateFunc() override {
        tank->playEngineSound();
        GraphicsManager::getInstance()->smallShakeRequest = true;
    }

private:
    // Typed as the tank itself, to reach playEngineSound.
    TankBoss* tank;
};

class StateTankBossFlip : public StateBossTimed {
public:
    using StateBossTimed::StateBossTimed;

    // The tank faces the other way only once the turn is over, in time for the shooting that
    // follows.
    void onExitFunc() override { owner->flipped = !owner->flipped; }
};

class StateTankBossShoot : public State<TankBoss> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs&) override { shotTimer = 0.0f; }
    void onFixedUpdateFunc() override {
        if (reportDeath()) return;
        if (timeInState > k_shootSeconds) return sendMessage(MESSAGE_RESUME_MOVE);
        const Salvo& salvo = k_salvos[pattern];
        shotTimer += lastFixedStep;
        if (timeInState > salvo.seconds || shotTimer <= salvo.interval) return;
        salvo.fire(*owner);
        // Reset even if nothing was fired, for want of a free bullet or a player in sight: that
        // shot is lost, not made up for.
        shotTimer = 0.0f;
    }
    void onExitFunc() override { pattern = (pattern + 1) % k_salvoCount; }

private:
    int pattern = engine::random::below(k_salvoCount);
    float shotTimer = 0.0f;
};

class StateTankBossFSM : public State<TankBoss> {
public:
    explicit StateTankBossFSM(TankBoss* boss) : State("STATE_TANK_BOSS_FSM", boss) {
        auto* move = addState<StateTankBossMove>("STATE_TANK_BOSS_MOVE");
        auto* flip = addState<StateTankBossFlip>("STATE_TANK_BOSS_FLIP", k_turnSeconds, MESSAGE_SHOOT);
        auto* shoot = addState<StateTankBossShoot>("STATE_TANK_BOSS_SHOOT");
        addBossDeath(*this, "STATE_TANK_BOSS_DIE", {move, flip, shoot});
        move->addMessageTransition(MESSAGE_FLIP, flip);
        flip->addMessageTransition(MESSAGE_SHOOT, shoot);
        shoot->addMessageTransition(MESSAGE_RESUME_MOVE, move);
        start(move);
    }
};

}

namespace Components {
using TankBossFSMComponent = FSMComponent<FSMachine::StateTankBossFSM>;
}

TankBoss::TankBoss(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : RoamingBoss(profile, position, serializable, world) {
    setMainBody(
        BodyBuilder(b2_kinematicBody, position)
            .fixedRotation()
            .fixture(FixtureBuilder::box(k_hullHalfSize.x, k_hullHalfSize.y, k_hullCentre).filter(FILTER_FLYING_ENEMY))
            .fixture(
                FixtureBuilder::box(k_turretHalfSize.x, k_turretHalfSize.y, k_turretCentre).filter(FILTER_FLYING_ENEMY))
            .build(world));

    renderer = addComponent<Components::TankBossRenderer>(this, profile);
    addStateMachine<Components::TankBossFSMComponent>(this);
    addLifeBar(*renderer, k_lifeBarPlace);
}

void TankBoss::fixedUpdate(float dt) {
    RoamingBoss::fixedUpdate(dt);
    if (!isActive() || !renderer) return;
    // Before laserStartTime neither branch runs, and the cross from shootLaser stands alone as a
    // warning. The end time of -1 keeps the laser off until the first mark.
    if (time > laserEndTime) {
        renderer->shootLaser(false);
        renderer->showCross(false);
    } else if (time >= laserStartTime) {
        renderer->shootLaser(true);
        burnLaserTarget();
    }
}

void TankBoss::setEnable(bool value) {
    RoamingBoss::setEnable(value);
    if (!value) stopEngineSound();
}

void TankBoss::shootFragGrenade() {
    Ammo* grenade = BulletsPool::getInstance()->getFirstElemAvailable("FragGrenadeBullet", MASK_PLAYER_BULLET);
    if (!grenade) return;
    const b2Vec2 lob = directionOf(engine::random::range(k_lowestLob, k_highestLob));
    // Position and impulse are both mirrored by the facing, so the lob, between 30 and 60 degrees,
    // goes ahead of the tank on either side.
    grenade->launch(getWorldPos() + b2Vec2(getFacing() * k_mortarMouth.x, k_mortarMouth.y),
                    k_grenadeImpulse * b2Vec2(getFacing() * lob.x, lob.y));
    if (renderer) renderer->shootGrenade();
    playProfileSound("explosion");
}

void TankBoss::shootMegaBullet() {
    Ammo* shell = BulletsPool::getInstance()->getFirstElemAvailable("MegaNukeBullet", MASK_ENEMY_BULLET);
    if (!shell) return;
    const b2Vec2 ahead{getFacing(), 0.0f};
    // The shell starts 0.75 m beyond the hull's front edge, which is 1.75 m from the centre.
    shell->launch(getWorldPos() + k_cannonLength * ahead, k_shellImpulse * ahead);
    if (renderer) renderer->shootMegaBullet();
    playProfileSound("explosion");
}

void TankBoss::shootLaser(const b2Vec2& target, float delay, float duration) {
    laserTargetPos = target;
    laserStartTime = time + delay;
    laserEndTime = laserStartTime + duration;
    if (renderer) renderer->showCross(true);
}

b2Vec2 TankBoss::getLaserOrigin() const {
    // Only the barrel is mirrored, as the turret's box keeps its place when the tank turns: the
    // origin lies at x = 1.2 for a facing of 1 and at -1.6 for -1.
    return getWorldPos() + b2Vec2(k_turretCentre.x + getFacing() * k_laserBarrelLength, k_laserHeight);
}

void TankBoss::burnLaserTarget() {
    GameObjectManager* manager = GameObjectManager::getInstance();
    Character* player = manager->player;
    // This runs in every step of the burning second, so the test of deadFlag keeps a dead player
    // from being killed and blown up again.
    if (!player || player->deadFlag || b2DistanceSquared(player->getWorldPos(), laserTargetPos) > k_laserReachSquared)
        return;
    player->kill(this);
    manager->getExplosionManager()->explode(laserTargetPos);
}

void TankBoss::playEngineSound() {
    // Called in every update while the tank drives; the stored id keeps the sound from being
    // started again.
    if (enable && engineSoundId == engine::audio::k_noSound) engineSoundId = startSound(getSound("engine"));
}

void TankBoss::stopEngineSound() {
    // Clearing the id lets the engine start anew when a disabled tank is enabled and drives again.
    engine::audio::stopEffect(std::exchange(engineSoundId, engine::audio::k_noSound));
}
