/*
 * Runs a hopping enemy on a cycle of idle, jump and land. The idle state decides when to leap and
 * passes the prey, or null, along with the jump message; the jump state turns that into a velocity
 * once on entry, and gravity does the rest until the floor is hit. The three states check for
 * death or hurt first in their updates, before they send a message of their own.
 */
#include "enemies/jumpers/JumperEnemy.h"

#include "core/GameObjectManager.h"
#include "core/Profile.h"
#include "enemies/EnemyStates.h"
#include "engine/base/Random.h"
#include "physics/BodyBuilder.h"
#include "player/Character.h"
#include "views/enemies/WalkerRenderers.h"

namespace {
constexpr float k_minWaitSeconds = 1.5f;
constexpr float k_maxWaitSeconds = 3.0f;
constexpr float k_landSeconds = 0.5f;
constexpr float k_reachSquaredPerLevel = 60.0f;

// m/s; the upward speeds are those of level 1.
constexpr float k_minSidewaysSpeed = 1.0f;
constexpr float k_maxSidewaysSpeed = 3.0f;
constexpr float k_minUpwardSpeed = 3.5f;
constexpr float k_maxUpwardSpeed = 6.0f;
constexpr float k_liftPerLevel = 0.5f;
}  // namespace

namespace FSMachine {

class StateJumperEnemyIdle : public State<JumperEnemy> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs&) override {
        // A new wait is drawn on each entry, so the random hops don't fall into a fixed rhythm.
        waitTime = engine::random::range(k_minWaitSeconds, k_maxWaitSeconds);
    }

    void onUpdateFunc() override {
        if (reportDeathOrHurt() || !owner->hitFloor()) return;
        GameObject* player = GameObjectManager::getInstance()->player;
        // The reach grows with the square root of the level: 60 at level 1 is about 7.7 units, 240
        // at level 4 about 15.5.
        const float reachSquared = k_reachSquaredPerLevel * static_cast<float>(owner->level);
        // A player in reach is jumped at as soon as the floor is under the body, without the wait.
        // When the target is some other object, the random hop is what remains.
        if (player && player == getEnemyTarget() && owner->distanceSquaredTo(*player) < reachSquared) {
            sendMessage(MESSAGE_JUMP, player);
        } else if (timeInState > waitTime) {
            owner->onJump();
        }
    }

private:
    float waitTime = 0.0f;
};

/// Entered with the object to jump at, or with null to jump at random.
class StateJumperEnemyJump : public State<JumperEnemy> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs& args) override {
        const float sideways = engine::random::range(k_minSidewaysSpeed, k_maxSidewaysSpeed);
        // Level 1 gives a lift of 1 and level 3 a lift of 2, so at level 3 the upward speed lies
        // between 7 and 12 m/s.
        const float lift = 1.0f + k_liftPerLevel * static_cast<float>(owner->level - 1);
        const float upward = lift * engine::random::range(k_minUpwardSpeed, k_maxUpwardSpeed);
        const GameObject* prey = args.object();
        const bool leftward =
            prey ? (prey->getWorldPos().x - owner->getWorldPos().x) * sideways < 1.0f : engine::random::below(2) == 1;
        owner->setLinearVelocity({leftward ? -sideways : sideways, upward});
    }

    void onFixedUpdateFunc() override {
        if (!reportDeathOrHurt() && owner->hitFloor()) sendMessage(MESSAGE_LAND);
    }
};

class StateJumperEnemyLand : public State<JumperEnemy> {
public:
    using State::State;

    void onUpdateFunc() override {
        if (!reportDeathOrHurt() && timeInState >= k_landSeconds) sendMessage(MESSAGE_IDLE);
    }
};

class StateJumperEnemyFSM : public EnemyFSM<JumperEnemy> {
public:
    explicit StateJumperEnemyFSM(JumperEnemy* jumper)
        : EnemyFSM("STATE_JUMMPER_ENEMY_FSM", "STATE_JUMPER_ENEMY", jumper) {
        auto* idle = add<StateJumperEnemyIdle>("IDLE");
        auto* jump = add<StateJumperEnemyJump>("JUMP");
        auto* land = add<StateJumperEnemyLand>("LAND");
        idle->addMessageTransition(MESSAGE_JUMP, jump);
        jump->addMessageTransition(MESSAGE_LAND, land);
        land->addMessageTransition(MESSAGE_IDLE, idle);
        // Idle is also the state to resume after a hurt. That works for a hit in mid-air too,
        // since idle waits for the floor before it leaps.
        addHurtAndDie({idle, jump, land}, MESSAGE_IDLE, idle);
        start(idle);
    }
};

}  // namespace FSMachine

namespace Components {
using JumperEnemyFSMComponent = FSMComponent<FSMachine::StateJumperEnemyFSM>;
}

JumperEnemy::JumperEnemy(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Grounded(profile, position, serializable, world),
      level(profile->getDefaultAttributeForKeyAsInt("level")),
      radius(profile->getDefaultAttributeForKeyAsFloat("radius")) {
    const auto shape = FixtureBuilder::circle(radius).filter(FILTER_ENEMY);
    setMainBody(BodyBuilder(b2_dynamicBody, position).fixedRotation().neverSleeps().fixture(shape).build(world));
    addStateMachine<Components::JumperEnemyFSMComponent>(this);
    addComponent<Components::JumperEnemyRenderer>(this, profile);
    // Level 1 keeps the damage as it was; at level 3 a damage of 10 becomes 30.
    damage *= static_cast<float>(level);
}

void JumperEnemy::update(float dt) {
    GameObject::update(dt);
    if (isActive()) faceMotion();
}

void JumperEnemy::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    if (isSolid(contact)) hurtTouchedTarget(contact);
}
