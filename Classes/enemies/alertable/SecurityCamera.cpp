/*
 * Turns a fixed camera to and fro until it sees the target. Idle hands over to alert or alarm;
 * alert adds up glimpses until it is sure, and alarm switches on the linked objects and calls the
 * enemies around. It calms down by steps, from alarm to alert and from there to idle. Both the
 * sweep and the look goal turn the body, so idle stops the tracking before it sweeps.
 */
#include "enemies/alertable/SecurityCamera.h"

#include "ai/steering/Goals.h"
#include "core/GameObjectManager.h"
#include "core/Profile.h"
#include "core/Units.h"
#include "enemies/EnemyStates.h"
#include "enemies/alertable/AlertableGameObject.h"
#include "enemies/alertable/Sight.h"
#include "physics/BodyBuilder.h"
#include "views/SpriteRenderer.h"
#include "views/enemies/EnemyDepths.h"
#include "views/overlays/EmoticonRenderer.h"

namespace {
constexpr float k_sightAmplitude = Components::ViewComponent::VIEW_AMPLITUDE / 2;

// Seconds.
constexpr float k_glimpsesToAlarm = 2.0f;
constexpr float k_forgetGlimpsesAfter = 1.0f;
constexpr float k_calmDownAfter = 4.0f;
constexpr float k_endAlarmAfter = 2.0f;
}  // namespace

namespace FSMachine {

class StateSecurityCamIdle : public State<SecurityCamera> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs&) override { owner->stopTracking(); }

    void onFixedUpdateFunc() override {
        owner->move(lastFixedStep);
        reportSighting(*owner->viewComponent);
    }
};

class StateSecurityCamAlert : public State<SecurityCamera> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs&) override {
        unseenTime = seenTime = 0.0f;
        owner->trackTarget();
    }

    void onFixedUpdateFunc() override {
        if (!getEnemyTarget()) return sendMessage(MESSAGE_CALM_DOWN);
        owner->trackTarget();
        const Sighting sighting = lookForTarget(*owner->viewComponent);
        if (sighting == Sighting::None) return loseInterest();
        unseenTime = 0.0f;
        seenTime += lastFixedStep;
        if (sighting == Sighting::Plain || seenTime > k_glimpsesToAlarm) sendMessage(MESSAGE_ALARM);
    }

private:
    // Gaps of up to 1 s are forgiven: glimpses of 1.5 s, a gap of 0.5 s and 0.6 s more make 2.1 s,
    // over the limit of 2. A longer gap, or a target that can't be detected, clears the sum.
    void loseInterest() {
        unseenTime += lastFixedStep;
        if (unseenTime > k_forgetGlimpsesAfter || !getDetectableTarget()) seenTime = 0.0f;
        if (unseenTime > k_calmDownAfter) sendMessage(MESSAGE_CALM_DOWN);
    }

    float unseenTime = 0.0f;
    float seenTime = 0.0f;
};

class StateSecurityCamAlarm : public State<SecurityCamera> {
public:
    using State::State;

    void onEnterFunc(const MessageArgs&) override {
        unseenTime = 0.0f;
        // Runs again whenever alert turns back to alarm, so linked objects may get MESSAGE_TURN_ON
        // several times.
        owner->triggered();
        AlertableGameObject::raise(*owner, MESSAGE_ALARM);
        owner->trackTarget();
    }

    void onFixedUpdateFunc() override {
        owner->trackTarget();
        const bool seen = lookForTarget(*owner->viewComponent) != Sighting::None;
        unseenTime = seen ? 0.0f : unseenTime + lastFixedStep;
        // Alert starts its own count from zero, so a detectable target that stays out of view
        // costs 2 s here and 4 s there before the sweep resumes.
        if (unseenTime > k_endAlarmAfter || !getDetectableTarget()) sendMessage(MESSAGE_ALERT);
    }

private:
    float unseenTime = 0.0f;
};

class StateSecurityCamFSM : public EnemyFSM<SecurityCamera> {
public:
    explicit StateSecurityCamFSM(SecurityCamera* camera) : EnemyFSM("STATE_SECURITY_CAMERA", camera) {
        auto* idle = add<StateSecurityCamIdle>("IDLE");
        auto* alert = add<StateSecurityCamAlert>("ALERT");
        auto* alarm = add<StateSecurityCamAlarm>("ALARM");
        idle->addMessageTransitions({{MESSAGE_ALERT, alert}, {MESSAGE_ALARM, alarm}});
        alert->addMessageTransitions({{MESSAGE_ALARM, alarm}, {MESSAGE_CALM_DOWN, idle}});
        alarm->addMessageTransition(MESSAGE_ALERT, alert);
        start(idle);
    }
};

}  // namespace FSMachine

namespace Components {
using SecurityCamFSMComponent = FSMComponent<FSMachine::StateSecurityCamFSM>;
}

SecurityCamera::SecurityCamera(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world),
      pauseDuration(profile->getDefaultAttributeForKeyAsFloat("pauseDuration")),
      lookAtGoal(agent->addGoal<LookAtGoal>(1.0f, 0.0f)) {
    const float angleDelta = toRadians(profile->getDefaultAttributeForKeyAsFloat("angleDelta"));
    // The limits lie around the starting angle: 90 degrees with an angleDelta of 30 gives a sweep
    // from 60 to 120.
    minAngle = angle - angleDelta;
    maxAngle = angle + angleDelta;
    const auto shape = FixtureBuilder::circle(profile->getDefaultAttributeForKeyAsFloat("radius"));
    setMainBody(BodyBuilder(b2_kinematicBody, position, angle).fixture(shape).build(world));
    addComponent<Components::SpriteRenderer>(this, profile, k_walkerZ)->playFirstAnimation(profile);
    viewComponent = addSight(*this, k_sightAmplitude);
    addComponent<Components::SecurityCamFSMComponent>(this);
    addComponent<Components::EmoticonRenderer>(this);
}

// The limit is tested before turning, so the camera may overshoot by up to one step. Tracking can
// leave it well outside the limits: beyond the one it is heading for, it pauses and turns back;
// beyond the other, it sweeps straight in.
void SecurityCamera::move(float dt) {
    const bool atLimit = sweepDirection > 0.0f ? angle >= maxAngle : angle <= minAngle;
    if (!atLimit) return setLocalAngle(angle + dt * speed * sweepDirection);
    pauseTime += dt;
    if (pauseTime <= pauseDuration) return;
    pauseTime = 0.0f;
    sweepDirection = -sweepDirection;
}

void SecurityCamera::trackTarget() {
    const GameObject* target = getDetectableTarget();
    // The goal keeps its last aim, so the camera goes on staring at where the target was.
    if (!target) return;
    lookAtGoal->setTargetPos(target->getWorldPos());
    lookAtGoal->setEnabled(true);
}

// Disabling the goal isn't enough: a kinematic body keeps its angular velocity, and that spin
// would add to the sweep.
void SecurityCamera::stopTracking() {
    lookAtGoal->setEnabled(false);
    setAngularVelocity(0.0f);
}

void SecurityCamera::triggered() {
    for (GameObject* linked : linkedObjects) linked->sendMessage(MESSAGE_TURN_ON);
}
