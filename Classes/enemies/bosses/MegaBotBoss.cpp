/*
 * Drives a flying boss round a loop of moving, charging and attacking, with the attack drawn at
 * random each time. The charge state picks the attack and fixes the target, then hands its choice
 * to the shoot state inside the message. The lightning is a distance test against the fixed target
 * in every step, while the beam is a fixture on the body whose collision filter is switched on and
 * off. Both attacks are ended by one call as the shoot state is left.
 */
#include "enemies/bosses/MegaBotBoss.h"

#include "core/GameObjectManager.h"
#include "core/GraphicsManager.h"
#include "engine/base/Random.h"
#include "physics/BodyBuilder.h"
#include "player/Character.h"
#include "views/bosses/MegaBotBossRenderer.h"

namespace {

constexpr float k_halfWidth = 1.5f;  // metres
constexpr float k_halfHeight = 2.5f;
constexpr float k_beamHalfHeight = 0.5f;
constexpr float k_lightningReach = 1.0f;
constexpr float k_rechargeSeconds = 2.0f;
constexpr float k_attackSeconds = 3.0f;
const b2Vec2 k_lifeBarPlace{0.65f, 1.0f};

}

namespace FSMachine {

class StateMegaBotBossRecharge : public State<MegaBotBoss> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs&) override {
        attackKind = static_cast<MegaBotBoss::Attack>(engine::random::below(2));
        owner->startRecharge(attackKind);
    }
    void onFixedUpdateFunc() override {
        // The attack travels as a number, and the shoot state reads it back as a flag: 0 is
        // LIGHTNING, 1 is GIANT_LASER. A third attack would not fit through that flag.
        if (!reportDeath() && timeInState > k_rechargeSeconds) sendMessage(MESSAGE_SHOOT, static_cast<int>(attackKind));
    }
    void onExitFunc() override { owner->stopRecharge(); }

private:
    MegaBotBoss::Attack attackKind = MegaBotBoss::LIGHTNING;
};

class StateMegaBotBossShoot : public State<MegaBotBoss> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs& args) override {
        owner->startAttack(args.flag() ? MegaBotBoss::GIANT_LASER : MegaBotBoss::LIGHTNING);
    }
    void onFixedUpdateFunc() override {
        if (!reportDeath() && timeInState > k_attackSeconds) sendMessage(MESSAGE_CALM_DOWN);
    }
    void onExitFunc() override { owner->stopAttack(); }
};

class StateMegaBotBossFSM : public State<MegaBotBoss> {
public:
    explicit StateMegaBotBossFSM(MegaBotBoss* boss) : State("STATE_MEGABOT_BOSS_FSM", boss) {
        auto* move = addState<StateBossPace>("STATE_MEGABOT_BOSS_MOVE", MESSAGE_ATTACK);
        auto* recharge = addState<StateMegaBotBossRecharge>("STATE_MEGABOT_BOSS_RECHARGE");
        auto* shoot = addState<StateMegaBotBossShoot>("STATE_MEGABOT_BOSS_SHOOT");
        addBossDeath(*this, "STATE_MEGABOT_BOSS_DIE", {move, recharge, shoot});
        move->addMessageTransition(MESSAGE_ATTACK, recharge);
        recharge->addMessageTransition(MESSAGE_SHOOT, shoot);
        shoot->addMessageTransition(MESSAGE_CALM_DOWN, move);
        start(move);
    }
};

}

namespace Components {
using MegaBotBossFSMComponent = FSMComponent<FSMachine::StateMegaBotBossFSM>;
}

MegaBotBoss::MegaBotBoss(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : RoamingBoss(profile, position, serializable, world) {
    setMainBody(BodyBuilder(b2_kinematicBody, position)
                    .fixedRotation()
                    .fixture(FixtureBuilder::box(k_halfWidth, k_halfHeight).filter(FILTER_FLYING_ENEMY))
                    .build(world));
    // The box reaches from the body's centre 30 m to the left, and from 2 m to 1 m below it,
    // whichever way the boss faces. It stays on the body for good and starts with an empty mask,
    // so that it touches nothing until an attack.
    laserFixture = FixtureBuilder::box(k_beamLength / 2, k_beamHalfHeight, {-k_beamLength / 2, k_beamY})
                       .filter(CATEGORY_ENEMY, MASK_NONE, GROUP_ENEMY)
                       .addTo(mainBody);

    renderer = addComponent<Components::MegaBotBossRenderer>(this, profile);
    addStateMachine<Components::MegaBotBossFSMComponent>(this);
    addLifeBar(*renderer, k_lifeBarPlace);
}

void MegaBotBoss::fixedUpdate(float dt) {
    RoamingBoss::fixedUpdate(dt);
    attackSound.play();  // again after a pause; between attacks it has no file
    Character* player = GameObjectManager::getInstance()->player;
    // lightningEndTime starts at -1, so nothing strikes before the first attack.
    if (!isActive() || time > lightningEndTime || !player) return;
    // The spot stays deadly for as long as the lightning lasts, so a player who steps into it late
    // dies too.
    if (b2Distance(player->getWorldPos(), targetPos) <= k_lightningReach) player->kill(this);
}

void MegaBotBoss::setEnable(bool value) {
    RoamingBoss::setEnable(value);
    // beamOn remembers the attack while the boss is disabled: enabled again in mid-attack, it gets
    // its beam back, and at other times the beam stays dark.
    laser.setActive(value && beamOn);
    attackSound.setPlaying(value);
}

void MegaBotBoss::startRecharge(Attack kind) {
    // Aimed as the charge begins, 2 s before the strike, which gives the player time to move more
    // than k_lightningReach away. Without a player the previous target is kept.
    if (const Character* player = GameObjectManager::getInstance()->player) setTargetPos(player->getWorldPos());
    if (renderer)
        kind == GIANT_LASER ? renderer->setRechargeLaserEffectActive(true)
                            : renderer->setRechargeLightningEffectActive(true);
    GraphicsManager::getInstance()->shake();
    playProfileSound("stomp");
    playProfileSound("charge");
}

void MegaBotBoss::stopRecharge() {
    if (renderer) renderer->setRechargeEffectActive(false, {});
}

void MegaBotBoss::startAttack(Attack kind) {
    if (kind == GIANT_LASER) {
        activateGiantLaserBeam(true);
    } else {
        // The same length as the shoot state, so the lightning is timed to last as long as the
        // attack.
        activateLightning(k_attackSeconds);
    }
    attackSound.setFile(getSound(kind == GIANT_LASER ? "laser" : "lightning"));
    attackSound.play();
}

void MegaBotBoss::stopAttack() {
    activateGiantLaserBeam(false);
    activateLightning(0.0f);
    attackSound.setFile({});
}

void MegaBotBoss::activateLightning(float seconds) {
    lightningEndTime = time + seconds;
    if (renderer) renderer->activateLightning(seconds);
}

void MegaBotBoss::activateGiantLaserBeam(bool on) {
    beamOn = on;
    laser.setActive(on);
    // Changing the mask turns the beam's touch on or off without creating or destroying a fixture.
    setFilter(laserFixture, {CATEGORY_DEFAULT, on ? MASK_FLYING_ENEMY : MASK_NONE, GROUP_NONE});
    // Box2D skips a contact while both of its bodies sleep, so a sleeping body already in the
    // beam's path might otherwise go unnoticed.
    if (on) wakeOverlapping(mainBody);
}
