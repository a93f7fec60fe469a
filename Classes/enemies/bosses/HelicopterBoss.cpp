/*
 * Runs a boss that flies between waypoints and picks its next attack by which parts still work:
 * missiles, then bombs, then bullets from the open cockpit. States expose parts by changing
 * collision filters, so what a shot can hit depends on the course of the fight. BeginContact finds
 * the struck part and takes the damage from that part's own life; the cockpit stands for the life
 * of the whole boss. Update adds the lean, the wind and the rotor's sound.
 */
#include "enemies/bosses/HelicopterBoss.h"

#include "ai/steering/Goals.h"
#include "ai/steering/Waypoint.h"
#include "core/GameObjectManager.h"
#include "core/Profile.h"
#include "core/Units.h"
#include "engine/base/Random.h"
#include "graphics/weather/WeatherSystem.h"
#include "physics/BodyBuilder.h"
#include "physics/PhysicsFunctions.h"
#include "player/projectiles/Ammo.h"
#include "player/projectiles/BulletsPool.h"
#include "views/DustRenderer.h"
#include "views/bosses/HelicopterBossRenderer.h"

namespace {

// Metres, from the body's centre.
const b2Vec2 k_rightLauncherCentre{1.4f, -0.25f};
const b2Vec2 k_leftLauncherCentre{-1.4f, -0.25f};
const b2Vec2 k_hatchCentre{0.0f, -1.0f};
const b2Vec2 k_cockpitCentre{0.0f, 0.25f};
constexpr float k_launcherRadius = 0.25f;
constexpr float k_cabinHalfWidth = 0.5f;
constexpr float k_hatchHalfHeight = 0.25f;
const b2Vec2 k_lifeBarPlace{0.5f, 1.0f};
constexpr float k_dustScale = 0.5f;

constexpr float k_launcherLife = 30.0f;
constexpr float k_hatchLife = 40.0f;
// Lets bullets alone meet the part. The other filter has neither category nor mask, so that shots
// pass through.
constexpr CollisionFilter k_exposed{CATEGORY_TURRET, MASK_BULLET_ONLY, GROUP_ENEMY};
constexpr CollisionFilter k_untouchable{0, MASK_NONE, GROUP_NONE};

constexpr float k_leanAngle = toRadians(20.0f);
constexpr float k_leanAboveSpeed = 0.5f;
constexpr float k_leanStiffness = 4.0f;
constexpr float k_leanDamping = 0.1f;
constexpr float k_weakestGust = 0.5f;
constexpr float k_strongestGust = 5.0f;
constexpr float k_strongestUpdraught = 2.5f;
constexpr float k_arrivedDistanceSquared = 0.001f;

constexpr float k_missileSeconds = 3.0f;
constexpr float k_firstBombSeconds = 0.5f;
constexpr float k_bombInterval = 0.25f;
constexpr float k_maxBombSpin = 1.0f;
constexpr float k_cockpitOpenSeconds = 5.0f;
constexpr float k_cockpitClosingSeconds = 1.0f;
constexpr float k_shotInterval = 0.25f;
constexpr float k_fanStepDegrees = 5.0f;
constexpr float k_downDegrees = -90.0f;
constexpr float k_muzzleDistance = 0.5f;
constexpr float k_shotImpulse = 0.02f;

}

namespace FSMachine {

/// Base of the two states in which it flies.
class StateHelicopterBossFlight : public StateBossTravel {
public:
    StateHelicopterBossFlight(std::string name, HelicopterBoss* boss)
        : StateBossTravel(std::move(name), boss), boss(boss) {}

protected:
    /// Heads for the current waypoint, and returns it once there.
    const Waypoint* flyOn() {
        const Waypoint* waypoint = currentWaypoint();
        if (!waypoint) return nullptr;
        boss->arriveGoal->setTargetPos(waypoint->position);
        // The limit is a squared distance, so it counts as there within about 3 cm.
        return b2DistanceSquared(boss->getWorldPos(), waypoint->position) <= k_arrivedDistanceSquared ? waypoint
                                                                                                      : nullptr;
    }

    // The inherited owner is typed as a roaming boss; this pointer gives the states the launchers
    // and the hatch.
    HelicopterBoss* const boss;
};

class StateHelicopterBossMove : public StateHelicopterBossFlight {
public:
    using StateHelicopterBossFlight::StateHelicopterBossFlight;

    void onFixedUpdateFunc() override {
        const Waypoint* reached = flyOn();
        // The pause is counted only in steps spent at the waypoint.
        if (reached && waitAt(*reached)) sendMessage(nextAttack());
    }

private:
    int chooseNext(int count) const override {
        const int index = engine::random::below(count);
        // A draw of the present index moves to the next: with four waypoints and index 2, a 2
        // becomes 3. It never repeats its own last waypoint, and the one after that is twice as
        // likely as the others.
        return index == waypointIndex ? (index + 1) % count : index;
    }

    // The order sets the stages of the fight: one working launcher is enough for missiles, bombs
    // wait until both are gone, and the cockpit opens only once the hatch has been destroyed too.
    int nextAttack() const {
        if (boss->rightLauncher.works() || boss->leftLauncher.works()) return MESSAGE_LAUNCH_MISSILES;
        return boss->bombHatch.works() ? MESSAGE_DROP_BOMBS : MESSAGE_ACTIVATE;
    }
};

class StateHelicopterBossDropBombs : public StateHelicopterBossFlight {
public:
    using StateHelicopterBossFlight::StateHelicopterBossFlight;

    void onEnterFunc(const MessageArgs& args) override {
        sendMessage(MESSAGE_OPEN_BOMB_HATCH);
        boss->bombHatch.setExposed(true);
        nextDropTime = k_firstBombSeconds;
        // The override replaces the base version, which picks the waypoint and switches the arrive
        // goal on; without this call the bomber would stay put.
        StateBossTravel::onEnterFunc(args);
    }
    void onFixedUpdateFunc() override {
        // There is no pause here: reaching the waypoint ends the run at once.
        if (flyOn()) sendMessage(MESSAGE_RESUME_MOVE);
        if (timeInState < nextDropTime) return;
        // Counted from the time the drop was due and not from now, so late steps do not stretch
        // the rhythm: 0.5, 0.75, 1.0 seconds.
        nextDropTime += k_bombInterval;
        boss->dropBomb();
    }

private:
    // Unlike the plain move, it may draw the same waypoint again. The index belongs to this state;
    // the other flight state keeps its own.
    int chooseNext(int count) const override { return engine::random::below(count); }

    float nextDropTime = 0.0f;
};

class StateHelicopterBossLaunchMissiles : public State<HelicopterBoss> {
public:
    using State::State;

    // Both launchers fire once, on entry. The state then only waits out its time.
    void onEnterFunc(const MessageArgs&) override { owner->launchMissiles(); }
    void onFixedUpdateFunc() override {
        if (timeInState > k_missileSeconds) sendMessage(MESSAGE_RESUME_MOVE);
    }
};

/// Two streams of bullets start straight down and open into a fan.
class StateHelicopterBossOpenCockpit : public State<HelicopterBoss> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs&) override {
        owner->cockpit.setExposed(true);
        nextShotTime = k_shotInterval;
        fanAngle = k_fanStepDegrees;
    }
    void onFixedUpdateFunc() override {
        // Asked before anything else, so a boss that has died neither shoots again nor closes the
        // cockpit.
        if (reportDeath()) return;
        if (timeInState > k_cockpitOpenSeconds) return sendMessage(MESSAGE_DEACTIVATE);
        if (timeInState < nextShotTime) return;
        nextShotTime += k_shotInterval;
        for (const float side : {1.0f, -1.0f}) {
            // The streams share one angle, which grows after each bullet: -85 and -100 degrees in
            // the first volley, then -75 and -110. When the pool has none to give, the angle
            // stays, so the fan has no gap.
            if (owner->shoot(k_downDegrees + side * fanAngle)) fanAngle += k_fanStepDegrees;
        }
    }

private:
    float nextShotTime = 0.0f;
    float fanAngle = 0.0f;
};

class StateHelicopterBossCloseCockpit : public State<HelicopterBoss> {
public:
    using State::State;

    // The cockpit is out of reach from the first moment of closing, though the flight resumes only
    // a second later.
    void onEnterFunc(const MessageArgs&) override { owner->cockpit.setExposed(false); }
    void onFixedUpdateFunc() override {
        if (timeInState > k_cockpitClosingSeconds) sendMessage(MESSAGE_RESUME_MOVE);
    }
};

class StateHelicopterBossFSM : public State<HelicopterBoss> {
public:
    explicit StateHelicopterBossFSM(HelicopterBoss* boss) : State("STATE_HELICOPTER_BOSS_FSM", boss) {
        auto* move = addState<StateHelicopterBossMove>("STATE_HELICOPTER_BOSS_MOVE");
        auto* bombs = addState<StateHelicopterBossDropBombs>("STATE_HELICOPTER_BOSS_DROP_BOMBS");
        auto* missiles = addState<StateHelicopterBossLaunchMissiles>("STATE_HELICOPTER_BOSS_LAUNCH_MISSILES");
        auto* open = addState<StateHelicopterBossOpenCockpit>("STATE_HELICOPTER_BOSS_OPEN_COCKPIT");
        auto* close = addState<StateHelicopterBossCloseCockpit>("STATE_HELICOPTER_BOSS_CLOSE_COCKPIT");
        // The open cockpit is the only state with a way into death, matching the only time at
        // which its fixture can be hit.
        addBossDeath(*this, "STATE_HELICOPTER_BOSS_DIE", {open});
        move->addMessageTransitions(
            {{MESSAGE_DROP_BOMBS, bombs}, {MESSAGE_LAUNCH_MISSILES, missiles}, {MESSAGE_ACTIVATE, open}});
        // Bombs, missiles and the closing cockpit all lead back to the flight, which then chooses
        // anew.
        routeMessage(MESSAGE_RESUME_MOVE, {bombs, missiles, close}, move);
        open->addMessageTransition(MESSAGE_DEACTIVATE, close);
        start(move);
    }
};

}

namespace Components {
using HelicopterBossFSMComponent = FSMComponent<FSMachine::StateHelicopterBossFSM>;
}

// The fixture stays on the body; only what it collides with changes.
void HelicopterBoss::Part::setExposed(bool exposed) const {
    setFilter(fixture, exposed ? k_exposed : k_untouchable);
}

HelicopterBoss::HelicopterBoss(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : RoamingBoss(profile, position, serializable, world),
      rightLauncher{k_rightLauncherCentre, k_launcherLife, MESSAGE_RIGHT_LAUNCHER_HIT,
                    MESSAGE_RIGHT_LAUNCHER_DESTROYED},
      leftLauncher{k_leftLauncherCentre, k_launcherLife, MESSAGE_LEFT_LAUNCHER_HIT, MESSAGE_LEFT_LAUNCHER_DESTROYED},
      bombHatch{k_hatchCentre, k_hatchLife, MESSAGE_BOMB_HATCH_HIT, MESSAGE_BOMB_HATCH_DESTROYED},
      cockpit{k_cockpitCentre, maxLife, MESSAGE_COCKPIT_HIT, MESSAGE_COCKPIT_DESTROYED},
      rotorSound(getSound("rotor")) {
    // The fixtures must exist before the state machine runs, since its states change their
    // filters.
    createBody(position);
    Profile::profileWithName("Missile.plist");  // not in the middle of the fight

    const auto* renderer = addComponent<Components::HelicopterBossRenderer>(this, profile);
    addComponent<Components::DustRenderer>(this, k_dustScale);
    addStateMachine<Components::HelicopterBossFSMComponent>(this);
    addLifeBar(*renderer, k_lifeBarPlace);
}

void HelicopterBoss::createBody(const b2Vec2& position) {
    setMainBody(BodyBuilder(b2_kinematicBody, position).build(world));
    // The fight opens with only the launchers exposed; cockpit and hatch wait for their states.
    cockpit.fixture =
        FixtureBuilder::box(k_cabinHalfWidth, k_cabinHalfWidth, cockpit.centre).filter(k_untouchable).addTo(mainBody);
    for (Part* launcher : {&rightLauncher, &leftLauncher}) {
        launcher->fixture =
            FixtureBuilder::circle(k_launcherRadius, launcher->centre).filter(k_exposed).addTo(mainBody);
    }
    bombHatch.fixture = FixtureBuilder::box(k_cabinHalfWidth, k_hatchHalfHeight, bombHatch.centre)
                            .filter(k_untouchable)
                            .addTo(mainBody);
}

void HelicopterBoss::BeginContact(b2Contact* contact) {
    // Calls Boss directly and so passes over the killing touch of FightingBoss: contacts here only
    // bring damage to the helicopter.
    Boss::BeginContact(contact);
    const GameObject* shot = otherObject(contact);
    if (!isActive() || deadFlag || !shot) return;
    const b2Fixture* struck = ownFixture(contact);
    if (struck == cockpit.fixture) return hitCockpit(shot->damage);
    for (Part* part : {&rightLauncher, &leftLauncher, &bombHatch}) {
        // A part that no longer works is skipped, so a second shot in the same step cannot report
        // its destruction twice.
        if (struck == part->fixture && part->works()) hitPart(*part, shot->damage);
    }
}

void HelicopterBoss::hitPart(Part& part, float amount) {
    // Stops at zero: 5 left minus 8 gives 0 and not -3, which would also pull down the total on
    // the life bar.
    part.life = std::max(part.life - amount, 0.0f);
    hurtFlag = true;
    // Later shots pass through a destroyed part.
    if (!part.works()) part.setExposed(false);
    sendMessage(part.works() ? part.hitMessage : part.destroyedMessage);
}

void HelicopterBoss::hitCockpit(float amount) {
    // The boss's life is the true value. It is copied in before the hit and back after it, so the
    // common code can treat the cockpit like other parts.
    cockpit.life = life;
    hitPart(cockpit, amount);
    life = cockpit.life;
    // From now on BeginContact ignores further shots.
    deadFlag = !cockpit.works();
}

void HelicopterBoss::update(float dt) {
    RoamingBoss::update(dt);
    if (!isActive()) return;
    leanIntoFlight();
    const float gust = engine::random::range(k_weakestGust, k_strongestGust);
    // Drawn anew in each active frame: a gust to the left of 0.5 to 5, with an updraught of up to
    // 2.5.
    WeatherSystem::getInstance()->setWind({-gust, engine::random::range(0.0f, k_strongestUpdraught)});
    rotorSound.play();  // again after a pause
}

void HelicopterBoss::leanIntoFlight() {
    const float speedX = getLinearVelocity().x;
    // Leans against the sign of the speed: flying right it turns clockwise by 20 degrees. At 0.5
    // m/s or less it levels out, so that tiny movements do not tip it over.
    const float lean = std::abs(speedX) > k_leanAboveSpeed ? std::copysign(k_leanAngle, -speedX) : 0.0f;
    // Turns faster the farther it is from the wanted angle: from level to -20 degrees it starts at
    // about -1.4 rad/s and eases off. The second term damps the present turn.
    setAngularVelocity((lean - getWorldAngle()) * k_leanStiffness - getAngularVelocity() * k_leanDamping);
}

void HelicopterBoss::setEnable(bool value) {
    RoamingBoss::setEnable(value);
    rotorSound.setPlaying(value);
}

void HelicopterBoss::onDestroyed() {
    RoamingBoss::onDestroyed();
    // The weather system is shared, so without this the last gust would blow on after the boss is
    // gone.
    WeatherSystem::getInstance()->setWind({});
}

// Averages four shares of equal weight, whatever their life in points: cockpit at 50%, launchers
// at 100% and 0%, hatch at 100% give 62.5.
float HelicopterBoss::getLifePercent() const {
    constexpr float k_parts = 4.0f;
    float percent = RoamingBoss::getLifePercent();
    for (const Part* part : {&rightLauncher, &leftLauncher, &bombHatch}) percent += 100.0f * part->life / part->maxLife;
    return percent / k_parts;
}

void HelicopterBoss::launchMissiles() {
    for (const Part* launcher : {&rightLauncher, &leftLauncher}) {
        if (!launcher->works()) continue;
        // Taken from the body's transform, so the missile starts at the launcher even while the
        // helicopter leans.
        const b2Vec2 mouth = mainBody->GetWorldPoint(launcher->centre);
        GameObject* missile = GameObjectManager::getInstance()->createObject("Missile", mouth);
        // Half a turn makes the left missile start out the opposite way from the right one.
        if (missile && launcher == &leftLauncher) missile->setMainBodyWorldTransform(mouth, b2_pi, true);
    }
}

void HelicopterBoss::dropBomb() {
    Ammo* bomb = BulletsPool::getInstance()->getFirstElemAvailable("BombBullet", MASK_ENEMY_BULLET);
    // With the pool empty this drop is simply left out.
    if (!bomb) return;
    bomb->launch(mainBody->GetWorldPoint(bombHatch.centre), b2Vec2_zero);
    // Set after a launch without impulse: the bomb takes over the horizontal speed and falls
    // beneath the moving helicopter instead of trailing behind it.
    bomb->setLinearVelocity({getLinearVelocity().x, 0.0f});
    bomb->getMainBody()->SetAngularVelocity(engine::random::range(-k_maxBombSpin, k_maxBombSpin));
}

bool HelicopterBoss::shoot(float degrees) {
    Ammo* bullet = BulletsPool::getInstance()->getFirstElemAvailable("KillerBullet", MASK_ENEMY_BULLET);
    const b2Vec2 direction = directionOf(toRadians(degrees));
    // Starts half a metre from the centre along its own direction; at -90 degrees that is straight
    // below. The result tells the caller whether to widen the fan.
    if (bullet) bullet->launch(getWorldPos() + k_muzzleDistance * direction, k_shotImpulse * direction);
    return bullet != nullptr;
}
