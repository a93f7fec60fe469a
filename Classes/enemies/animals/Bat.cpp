/*
 * Runs an enemy that waits at its roost, chases the player once he is close, and flies back when
 * he is lost. The three states pass control by messages and share the bat's one seek goal: the
 * attack gives it a body to follow, the flight home takes that body away again. The constructor
 * sets the goal's position to the roost, and the idle state steers by velocity instead.
 */
#include "enemies/animals/Bat.h"

#include "ai/steering/Goals.h"
#include "core/Profile.h"
#include "enemies/EnemyStates.h"
#include "physics/BodyBuilder.h"
#include "player/Character.h"
#include "views/enemies/AnimalRenderers.h"

namespace {
// Compared with squared distances, so no root is needed: the chase begins within about 7.1 metres
// and ends beyond about 12.2. The gap keeps a player at the edge from switching the bat back and
// forth.
constexpr float k_attackDistanceSquared = 50.0f;
constexpr float k_giveUpDistanceSquared = 150.0f;
constexpr float k_homeDistanceSquared = 0.5f;

Character* preyInReach(const Bat& bat) {
    Character* player = getChasablePlayer();
    return player && bat.distanceSquaredTo(*player) <= k_attackDistanceSquared ? player : nullptr;
}

void faceFlight(Bat& bat) {
    bat.flipped = bat.getLinearVelocity().x <= 0.0f;
}
}  // namespace

namespace FSMachine {

class StateBatIdle : public State<Bat> {
public:
    using State::State;

    void onUpdateFunc() override {
        const Character* prey = preyInReach(*owner);
        // Detectability matters only for waking: a bat already in the air goes by distance alone.
        if (prey && prey->isDetectable()) sendMessage(MESSAGE_ATTACK, prey->getMainBody());
    }

    // Seeking never slows down, so the last step is shortened to end on the roost rather than tremble around it.
    void onFixedUpdateFunc() override {
        const b2Vec2 remaining = owner->home - owner->getWorldPos();
        // With a step of 1/60 s and 0.01 m left, it asks for 0.6 m/s and lands exactly on the
        // roost. From farther off the wish exceeds the bat's speed and is cut to it.
        owner->setLinearVelocity(limitLength((1.0f / lastFixedStep) * remaining, owner->speed));
    }
};

/// Entered with the body to chase.
class StateBatAttack : public State<Bat> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs& args) override { owner->getSeekGoal()->setTarget(args.body()); }

    void onUpdateFunc() override {
        faceFlight(*owner);
        const Character* prey = getChasablePlayer();
        // A player who can no longer be chased ends the attack as surely as one who has got away.
        if (!prey || owner->distanceSquaredTo(*prey) > k_giveUpDistanceSquared) sendMessage(MESSAGE_FLY_AWAY);
    }
};

class StateBatFly : public State<Bat> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs&) override { owner->getSeekGoal()->setTarget(nullptr); }

    void onUpdateFunc() override {
        faceFlight(*owner);
        // Landing counts from about 0.7 m, and the idle state covers the rest. It is tested before
        // the prey, so a bat that is home lands first.
        if (b2DistanceSquared(owner->getWorldPos(), owner->home) <= k_homeDistanceSquared) {
            sendMessage(MESSAGE_LAND);
        } else if (const Character* prey = preyInReach(*owner)) {
            sendMessage(MESSAGE_ATTACK, prey->getMainBody());
        }
    }
};

class BatFSM : public EnemyFSM<Bat> {
public:
    explicit BatFSM(Bat* bat) : EnemyFSM("STATE_BAT", bat) {
        auto* idle = add<StateBatIdle>("IDLE");
        auto* attack = add<StateBatAttack>("ATTACK");
        auto* fly = add<StateBatFly>("FLY");
        idle->addMessageTransition(MESSAGE_ATTACK, attack);
        attack->addMessageTransition(MESSAGE_FLY_AWAY, fly);
        // The way home can turn straight into a new attack, without landing.
        fly->addMessageTransitions({{MESSAGE_LAND, idle}, {MESSAGE_ATTACK, attack}});
        start(idle);
    }
};

}  // namespace FSMachine

namespace Components {
using BatFSMComponent = FSMComponent<FSMachine::BatFSM>;
}

Bat::Bat(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Enemy(profile, position, serializable, world),
      home(position),
      seekGoal(agent->addGoal<SeekGoal>(1.0f, k_pursuitLookAhead)) {
    const float radius = profile->getDefaultAttributeForKeyAsFloat("radius");
    const auto shape = FixtureBuilder::circle(radius).filter(FILTER_FLYING_ENEMY);
    setMainBody(BodyBuilder(b2_dynamicBody, position).gravityScale(0.0f).fixedRotation().fixture(shape).build(world));
    seekGoal->setTargetPos(home);
    addComponent<Components::BatRenderer>(this, profile);
    addStateMachine<Components::BatFSMComponent>(this);
}

void Bat::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    hurtTouchedTarget(contact);
}
