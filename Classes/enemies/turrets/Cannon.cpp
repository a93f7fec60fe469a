/*
 * Runs a static enemy on two states that take turns through messages: HIDE sends the one that
 * leads to ATTACK after `delay` seconds, and ATTACK sends the one that leads back after one
 * second. The states switch the body's physics off and on, and ATTACK calls Cannon::shoot() for
 * its single shot. Both deal with a death or a hurt first and skip their own timing in that step.
 */
#include "enemies/turrets/Cannon.h"

#include "core/Profile.h"
#include "enemies/EnemyStates.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "player/projectiles/Ammo.h"
#include "views/enemies/TurretRenderers.h"

namespace {
constexpr float k_sunkShare = 0.25f;  // of the hidden phase, after which nothing can touch it

// Seconds into an attack.
constexpr float k_exposedTime = 0.25f;
constexpr float k_shotTime = 0.75f;
constexpr float k_attackEndTime = 1.0f;

constexpr float k_barrelLength = 0.5f;  // metres
constexpr float k_shotImpulse = 0.02f;
}  // namespace

namespace FSMachine {

class StateCannonHide : public State<Cannon> {
public:
    using State::State;

    void onFixedUpdateFunc() override {
        if (reportDeathOrHurt()) return;
        if (timeInState >= owner->delay) {
            sendMessage(MESSAGE_COME_OUT);
        } else if (timeInState >= k_sunkShare * owner->delay) {
            // With a delay of 4 s the body drops out of the physics at 1 s, and ATTACK brings it
            // back 0.25 s after it begins. The call repeats on later steps until the state ends.
            owner->enablePhysics(false);
        }
    }
};

class StateCannonAttack : public State<Cannon> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs&) override {
        // The same state object serves all attacks, so without this reset the cannon would fire in
        // the first one only.
        hasShot = false;
        owner->faceTarget();
    }

    void onFixedUpdateFunc() override {
        if (reportDeathOrHurt()) return;
        // Tested from the latest time to the earliest, because a time past 1.0 s would pass the
        // other two tests as well.
        if (timeInState >= k_attackEndTime) {
            sendMessage(MESSAGE_TAKE_COVER);
        } else if (timeInState >= k_shotTime) {
            shootOnce();
        } else if (timeInState >= k_exposedTime) {
            owner->enablePhysics(true);
        }
    }

private:
    void shootOnce() {
        // std::exchange returns the old value while setting the flag, so the first step from 0.75
        // s on goes through and the later ones return.
        if (std::exchange(hasShot, true)) return;
        sendMessage(MESSAGE_ATTACK);
        owner->shoot();
    }

    bool hasShot = false;
};

class StateCannonFSM : public EnemyFSM<Cannon> {
public:
    explicit StateCannonFSM(Cannon* cannon) : EnemyFSM("STATE_CANNON", cannon) {
        auto* hide = add<StateCannonHide>("HIDE");
        auto* attack = add<StateCannonAttack>("ATTACK");
        hide->addMessageTransition(MESSAGE_COME_OUT, attack);
        attack->addMessageTransition(MESSAGE_TAKE_COVER, hide);
        addHurtAndDie({hide, attack}, MESSAGE_TAKE_COVER, hide);
        start(hide);
    }
};

}  // namespace FSMachine

namespace Components {
using CannonFSMComponent = FSMComponent<FSMachine::StateCannonFSM>;
}

Cannon::Cannon(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Enemy(profile, position, serializable, world),
      delay(profile->getDefaultAttributeForKeyAsFloat("delay")),
      initialTime(profile->getDefaultAttributeForKeyAsFloat("initialTime")) {
    explodesWhenDestroyed = true;
    Bind("attrib_initialTime", &initialTime);
    const auto shape =
        FixtureBuilder::box(LevelGrid::s_tileEdge.width / 2, LevelGrid::s_tileEdge.height).filter(FILTER_TURRET);
    setMainBody(BodyBuilder(b2_staticBody, position).fixedRotation().fixture(shape).build(world));
    addStateMachine<Components::CannonFSMComponent>(this);
    // Counts as time already spent hiding: with a delay of 3 and an initialTime of 2, the first
    // attack comes after 1 s.
    stateMachine->getCurrentState()->timeInState = initialTime;
    addComponent<Components::CannonRenderer>(this, profile);
}

void Cannon::shoot() {
    Ammo* bullet = isActive() ? takeProjectile("Bullet") : nullptr;
    // The state has already noted the shot as fired, so one lost here is not made up for in the
    // same attack.
    if (!bullet) return;
    showCannonFire();
    const b2Vec2 direction(getFacing(), 0.0f);
    bullet->launch(getWorldPos() + k_barrelLength * direction, k_shotImpulse * direction);
}
