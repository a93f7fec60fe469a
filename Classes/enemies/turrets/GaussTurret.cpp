/*
 * Slides an aim point from the turret to the player and fires a laser at it. Each update picks one
 * of three paths: loseTarget() resets everything, track() moves the aim while the player is in
 * sight, and charge() runs the clock of a shot. They share aimPoint, chargeTime and targetSeen,
 * and a chargeTime above zero means that a shot is under way.
 */
#include "enemies/turrets/GaussTurret.h"

#include "ai/steering/Goals.h"
#include "core/GameObjectManager.h"
#include "player/Character.h"
#include "views/enemies/GaussTurretRenderer.h"

namespace {
constexpr float k_turnSpeed = b2_pi / 2;  // rad/s
constexpr float k_sightRange = 200.0f;    // metres

using Mark = Components::GaussTurretRenderer::Mark;
}  // namespace

GaussTurret::GaussTurret(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : Enemy(profile, position, serializable, world),
      aimPoint(position),
      renderer(addComponent<Components::GaussTurretRenderer>(this)),
      lookAtGoal(agent->addGoal<LookAtGoal>(1.0f, 0.0f)) {
    cullable = false;
    lookAtGoal->setEnabled(false);
    agent->setMaxAngularSpeed(k_turnSpeed);
}

void GaussTurret::update(float dt) {
    GameObject::update(dt);
    if (!isActive()) return;

    GameObject* player = GameObjectManager::getInstance()->player;
    if (!player || player != getEnemyTarget() || !player->isDetectable() || player->deadFlag) {
        loseTarget();
    } else if (chargeTime > 0.0f ||
               (targetSeen && b2DistanceSquared(player->getWorldPos(), aimPoint) < STOP_SQR_DIST)) {
        // Once begun, a shot runs its course even if the player steps away or behind a wall, as
        // sight is tested in track() alone. The aim point stays still meanwhile, which gives him
        // time to leave it.
        charge(*player, dt);
    } else {
        track(*player, dt);
    }
}

void GaussTurret::loseTarget() {
    renderer->markState = Mark::None;
    renderer->shootLaser(false);
    aimPoint = getWorldPos();
    chargeTime = 0.0f;
    lookAtGoal->setEnabled(false);
    setAngularVelocity(0.0f);
}

void GaussTurret::track(const GameObject& player, float dt) {
    lineOfSightTest(player);
    if (!targetSeen) return loseTarget();
    renderer->markState = Mark::Tracking;
    const b2Vec2 miss = player.getWorldPos() - aimPoint;
    // The step is capped by speed times dt and by the distance left, so the aim cannot overshoot.
    // With dt 0.02 it moves up to 0.5 m when the player is 5 m off, and up to 0.2 m when he is
    // nearer than about 3.2 m.
    aimPoint += limitLength(miss, dt * (miss.LengthSquared() < SLOW_SQR_DIST ? LOW_SPEED : HIGH_SPEED));
    lookAtGoal->setTargetPos(aimPoint);
    lookAtGoal->setEnabled(true);
}

void GaussTurret::charge(GameObject& player, float dt) {
    chargeTime += dt;
    if (chargeTime <= RECHARGE_TIME) {
        renderer->markState = Mark::Charging;
        return;
    }
    renderer->markState = Mark::Firing;
    // Wider than the distance that starts the charge: 0.5 m here against about 0.39 m there.
    if (b2DistanceSquared(player.getWorldPos(), aimPoint) < HIT_SQR_DIST) {
        player.kill(this);
        blast(aimPoint);
    }
    // Cleared before the next line, so that the laser goes out in this same call and the next
    // update may track again.
    if (chargeTime > AFTER_SHOOT_TIME) chargeTime = 0.0f;
    renderer->shootLaser(chargeTime > 0.0f);
}

void GaussTurret::lineOfSightTest(const GameObject& player) {
    const b2Vec2 from = getWorldPos();
    // Stretched to the full sight range, so the ray runs on through the player instead of ending
    // at his centre.
    const b2Vec2 to = from + withLength(player.getWorldPos() - from, k_sightRange);
    const auto hit = rayCastClosest(world, from, to, [](const b2Fixture* fixture) { return !fixture->IsSensor(); });
    if (hit) targetSeen = ownerOf(hit->fixture) == &player;
}
