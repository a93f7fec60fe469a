/*
 * Adds a slide to the patrol: when the target is in front, the machine swaps PATROL for SLIDE, and
 * goes back once the target is no longer ahead. The slide itself is a single push, kept up by the
 * lack of friction.
 */
#include "enemies/patrollers/Penguin.h"

#include "core/GameObjectManager.h"
#include "views/enemies/WalkerRenderers.h"

namespace {
constexpr float k_slideSpeed = 6.0f;  // m/s
}

namespace FSMachine {

class StatePenguinSlide : public State<Penguin> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs&) override {
        const GameObject* target = getEnemyTarget();
        // Without a target there is no direction to slide in, so the state hands straight back to
        // the patrol.
        if (!target) return sendMessage(MESSAGE_RESUME_PATROL);
        const bool rightward = owner->getWorldPos().x < target->getWorldPos().x;
        // Leaving PATROL turned the walk goal off, so that goal doesn't steer against this
        // velocity and it needs to be set just once.
        owner->setLinearVelocity({rightward ? k_slideSpeed : -k_slideSpeed, 0.0f});
    }

    void onFixedUpdateFunc() override {
        if (!reportDeathOrHurt() && !owner->isTargetInFront()) sendMessage(MESSAGE_RESUME_PATROL);
    }
};

class StatePenguinFSM : public EnemyFSM<Penguin> {
public:
    explicit StatePenguinFSM(Penguin* penguin) : EnemyFSM("STATE_PENGUIN", penguin) {
        auto* patrol = add<StatePatrol>("PATROL");
        auto* slide = add<StatePenguinSlide>("SLIDE");
        patrol->addMessageTransition(MESSAGE_ATTACK, slide);
        slide->addMessageTransition(MESSAGE_RESUME_PATROL, patrol);
        addHurtAndDie({patrol, slide}, MESSAGE_RESUME_PATROL, patrol);
        start(patrol);
    }
};

}  // namespace FSMachine

namespace Components {
using PenguinFSMComponent = FSMComponent<FSMachine::StatePenguinFSM>;
}

Penguin::Penguin(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : PatrollerBase(profile, position, serializable, world) {
    addComponent<Components::PenguinRenderer>(this, profile);
    addStateMachine<Components::PenguinFSMComponent>(this);
}
