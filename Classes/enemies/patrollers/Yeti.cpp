/*
 * Patrols until the target is in front, throws one snowball on entering the attack, rests and
 * patrols again. The states time this cycle, while shoot works out the throw. Damage is filtered
 * by the class name of the attacker, so that fire alone gets through.
 */
#include "enemies/patrollers/Yeti.h"

#include "core/GameObjectManager.h"
#include "core/Units.h"
#include "engine/base/Random.h"
#include "physics/PhysicsFunctions.h"
#include "player/projectiles/Ammo.h"
#include "views/enemies/WalkerRenderers.h"
#include "world/ParticleManagerObject.h"

namespace {
constexpr float k_throwSeconds = 0.3f;
constexpr float k_restSeconds = 1.0f;
constexpr float k_minThrowAngle = toRadians(30.0f);
constexpr float k_maxThrowAngle = toRadians(60.0f);
constexpr float k_armLength = 1.5f;  // metres
constexpr float k_throwImpulse = 4.0f;
constexpr float k_minSpin = 5.0f;  // rad/s
constexpr float k_maxSpin = 15.0f;
}  // namespace

namespace FSMachine {

class StateYetiAttack : public TimedState<Yeti> {
public:
    using TimedState::TimedState;

    void onEnterFunc(const MessageArgs&) override {
        // The zero walking speed set here also holds him still during the rest, because IDLE is a
        // plain TimedState and the patrol is what sets a new speed.
        owner->standStill();
        owner->shoot();
    }
};

class StateYetiFSM : public EnemyFSM<Yeti> {
public:
    explicit StateYetiFSM(Yeti* yeti) : EnemyFSM("STATE_YETI", yeti) {
        auto* patrol = add<StatePatrol>("PATROL");
        auto* attack = add<StateYetiAttack>("ATTACK", k_throwSeconds, MESSAGE_CALM_DOWN);
        auto* idle = add<TimedState<Yeti>>("IDLE", k_restSeconds, MESSAGE_RESUME_PATROL);
        patrol->addMessageTransition(MESSAGE_ATTACK, attack);
        attack->addMessageTransition(MESSAGE_CALM_DOWN, idle);
        idle->addMessageTransition(MESSAGE_RESUME_PATROL, patrol);
        addHurtAndDie({patrol, attack, idle}, MESSAGE_RESUME_PATROL, patrol);
        start(patrol);
    }
};

}  // namespace FSMachine

namespace Components {
using YetiFSMComponent = FSMComponent<FSMachine::StateYetiFSM>;
}

Yeti::Yeti(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : PatrollerBase(profile, position, serializable, world) {
    addComponent<Components::YetiRenderer>(this, profile);
    addStateMachine<Components::YetiFSMComponent>(this);
}

bool Yeti::hurt(float amount, GameObject* attacker) {
    // A null attacker counts as not burnt, so damage without a source is refused too.
    const bool burnt = attacker && (attacker->getClassName() == "Fire" || attacker->getClassName() == "FlameBullet");
    return burnt && GameObject::hurt(amount, attacker);
}

void Yeti::onDestroyed() {
    Enemy::onDestroyed();
    if (auto* particles = GameObjectManager::getInstance()->getParticleObject()) particles->waterSplash(getWorldPos());
}

void Yeti::shoot() {
    Ammo* snowball = isActive() ? takeProjectile("SnowBallBullet") : nullptr;
    // With no snowball to be had, the throw is skipped and the attack state still runs out its
    // time.
    if (!snowball) return;
    // The angle is drawn for a throw to the right and mirrored for the left: 60 degrees gives
    // about (0.5, 0.87), or (-0.5, 0.87) when facing left, so the ball then starts 0.75 m to the
    // left and 1.3 m up.
    b2Vec2 direction = directionOf(getWorldAngle() + engine::random::range(k_minThrowAngle, k_maxThrowAngle));
    direction.x *= getFacing();
    snowball->launch(getWorldPos() + k_armLength * direction, k_throwImpulse * direction);
    // Positive spin is counterclockwise in Box2D, so the minus sign makes the ball roll the way it
    // flies, clockwise when thrown to the right.
    snowball->setAngularVelocity(-getFacing() * engine::random::range(k_minSpin, k_maxSpin));
}
