/*
 * Keeps a bird on its perch, tweeting at random intervals, until a moving body touches its sensor.
 * The contact sends that body along with the message to the state machine, whose flight state
 * flees from it, roams leg by leg, and at last settles where the flight began. The tweets run on
 * their own timer in update, whatever the state.
 */
#include "enemies/animals/Bird.h"

#include "ai/steering/Agent.h"
#include "core/Profile.h"
#include "enemies/EnemyStates.h"
#include "engine/base/Random.h"
#include "physics/BodyBuilder.h"
#include "views/enemies/AnimalRenderers.h"

namespace {
constexpr float k_minTweetGap = 1.0f;  // seconds
constexpr float k_maxTweetGap = 10.0f;

// Metres.
constexpr float k_perchScatter = 0.5f;
constexpr float k_perchDrop = 0.3f;
constexpr float k_minClimb = 3.0f;
constexpr float k_maxClimb = 10.0f;
constexpr float k_roamSideways = 10.0f;
constexpr float k_roamVertically = 1.0f;

// How far it flees, in multiples of its distance from the intruder.
constexpr float k_minFlight = 0.5f;
constexpr float k_maxFlight = 5.0f;

constexpr float k_topSpeed = 10.0f;  // m/s
constexpr float k_arrivedDistanceSquared = 0.1f;
constexpr int k_homeOdds = 5;  // one leg in so many leads home
}  // namespace

namespace FSMachine {

/// Entered with the body that startled the bird.
class StateBirdFly : public State<Bird> {
public:
    using State::State;

    // The distance to the intruder scales the flight: with one 2 m to the left, the bird makes for
    // a point 1 to 10 m to the right and 3 to 10 m up. Without a body it climbs straight up. Home
    // is taken afresh at each take-off.
    void onEnterFunc(const MessageArgs& args) override {
        home = owner->getWorldPos();
        const float awayFromIntruder = args.body() ? home.x - args.body()->GetPosition().x : 0.0f;
        flightTarget.x = home.x + engine::random::range(k_minFlight, k_maxFlight) * awayFromIntruder;
        flightTarget.y = home.y + engine::random::range(k_minClimb, k_maxClimb);
    }

    void onFixedUpdateFunc() override {
        const b2Vec2 remaining = flightTarget - owner->getWorldPos();
        // The speed in m/s equals the metres left, up to the limit: 20 m away it flies at 10, 4 m
        // away at 4. As it slows down like this it would only creep up to the point, so about 0.3
        // m counts as arrived.
        owner->setLinearVelocity(limitLength(remaining, k_topSpeed));
        if (remaining.LengthSquared() >= k_arrivedDistanceSquared) return;
        // Exact comparison works here, because a leg home copies the position unchanged. The first
        // target cannot match it, being at least 3 m higher.
        if (flightTarget == home) {
            land();
        } else {
            pickNextLeg();
        }
    }

private:
    void land() {
        // Closes the last gap, so that repeated flights do not shift the perch. The velocity must
        // be cleared too, since a kinematic body keeps moving at the one it has.
        owner->setLocalPos(home, true);
        owner->setLinearVelocity(b2Vec2_zero);
        sendMessage(MESSAGE_LAND);
    }

    void pickNextLeg() {
        if (engine::random::below(k_homeOdds) == 0) {
            flightTarget = home;
            return;
        }
        // Each leg starts from the last target and not from home, so the bird may wander far off
        // before the draw sends it back.
        flightTarget.x += engine::random::range(-k_roamSideways, k_roamSideways);
        flightTarget.y += engine::random::range(-k_roamVertically, k_roamVertically);
    }

    b2Vec2 flightTarget{0.0f, 0.0f};
    b2Vec2 home{0.0f, 0.0f};
};

class BirdFSM : public EnemyFSM<Bird> {
public:
    explicit BirdFSM(Bird* bird) : EnemyFSM("STATE_BIRD", bird) {
        auto* idle = add<State<Bird>>("IDLE");
        auto* fly = add<StateBirdFly>("FLY");
        // Only the idle state answers this message, so contacts in flight neither change the
        // course nor overwrite home.
        idle->addMessageTransition(MESSAGE_FLY_AWAY, fly);
        fly->addMessageTransition(MESSAGE_LAND, idle);
        start(idle);
    }
};

}  // namespace FSMachine

namespace Components {
using BirdFSMComponent = FSMComponent<FSMachine::BirdFSM>;
}

Bird::Bird(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world) {
    scheduleTweet();
    const b2Vec2 perch = position + b2Vec2(engine::random::range(-k_perchScatter, k_perchScatter), -k_perchDrop);
    // A sensor reports contacts without pushing anything.
    const auto shape = FixtureBuilder::circle(profile->getDefaultAttributeForKeyAsFloat("radius")).sensor();
    setMainBody(BodyBuilder(b2_kinematicBody, perch).fixedRotation().fixture(shape).build(world));
    addComponent<Components::BirdRenderer>(this, profile);
    addComponent<Components::BirdFSMComponent>(this);
}

void Bird::update(float dt) {
    GameObject::update(dt);
    if (!isActive() || time <= nextTweetTime) return;
    playProfileSound(engine::random::below(2) == 1 ? "tweet1" : "tweet2");
    scheduleTweet();
}

void Bird::scheduleTweet() {
    nextTweetTime = time + engine::random::range(k_minTweetGap, k_maxTweetGap);
}

void Bird::BeginContact(b2Contact* contact) {
    GameObject::BeginContact(contact);
    b2Body* intruder = otherFixture(contact)->GetBody();
    if (isActive() && intruder->GetType() != b2_staticBody) sendMessage(MESSAGE_FLY_AWAY, intruder);
}
