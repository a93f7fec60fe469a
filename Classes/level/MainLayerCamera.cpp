/*
 * Moves the view by scaling and shifting the tiles node, so the level slides under a fixed screen.
 * Each update replaces a lost target, eases the scale, works out a desired position according to
 * cameraType, and confines it to the room or map before the node is moved. Shakes are requested at
 * the end of an update through GraphicsManager and show from the next one. The desired position is
 * kept apart from the confined and shaken one, so neither builds up over time.
 */
#include "level/MainLayerCamera.h"

#include <algorithm>
#include <numeric>

#include "core/GameObjectManager.h"
#include "core/GraphicsManager.h"
#include "core/Inventory.h"
#include "core/Units.h"
#include "engine/base/Random.h"
#include "engine/scene/Stage.h"
#include "level/LevelGrid.h"
#include "level/RoomManager.h"
#include "player/Character.h"
#include "player/vehicles/Vehicle.h"
#include "player/weapons/Weapon.h"
#include "world/Room.h"
#include "world/explosions/ExplosionManager.h"

using engine::Vec2;

namespace {

constexpr float k_widestZoom = 0.75f;  // of the level's zoom
const b2Vec2 k_deadZoneHalfSize(1.0f, 1.5f);
constexpr float k_overshootTiles = 5.0f;

// Fractions of the way to go, each frame.
constexpr float k_simpleFollowRate = 0.02f;
constexpr float k_forwardFollowRate = 0.04f;
constexpr Vec2 k_leadSeconds{0.035f, 0.015f};

constexpr float k_explosionShakeSeconds = 1.0f;
constexpr float k_shakePixels = 10.0f;
constexpr float k_smallShakePixels = 5.0f;

engine::Node& tilesNode() {
    return *GraphicsManager::getInstance()->getTilesNode();
}

float zoomFactor(float amount) {
    return std::lerp(k_widestZoom, 1.0f, amount);
}

/// Where the tiles node must be to put a point of the level at a point of the picture, counted from its lower left.
Vec2 positionShowing(const b2Vec2& point, Vec2 inPicture, float scale) {
    // The node's parent is centred on the view, hence the subtraction. To show a point 1000 pixels
    // into the level at 400, with the view's centre at 400 and scale 0.75, the node goes to 400 -
    // 400 - 750 = -750.
    return inPicture - engine::stage().getVisibleCenter() - toPixels(point) * scale;
}

Vec2 positionCentredOn(const b2Vec2& point, float scale) {
    return positionShowing(point, engine::stage().getVisibleSize().center(), scale);
}

/// Moves the nearer edge of a span onto a value outside it. True when it had to.
bool drag(float& low, float& high, float value, float length) {
    if (value >= low && value <= high) return false;
    low = value < low ? value : value - length;
    high = low + length;
    return true;
}

Vec2 shakeOffset() {
    GraphicsManager* graphics = GraphicsManager::getInstance();
    const GameObjectManager* objects = GameObjectManager::getInstance();
    if (objects->isInPause()) return {};
    // An explosion's shake takes precedence. A small request made meanwhile, or during a pause, is
    // not consumed and takes effect afterwards, for one frame and sideways only.
    if (objects->gameTime < graphics->shakeEndTime) {
        return {engine::random::range(-k_shakePixels, k_shakePixels),
                engine::random::range(-k_shakePixels, k_shakePixels)};
    }
    if (!std::exchange(graphics->smallShakeRequest, false)) return {};
    return {engine::random::range(-k_smallShakePixels, k_smallShakePixels), 0.0f};
}

void moveView(Vec2 position, float scale) {
    engine::Node& tiles = tilesNode();
    // Must be read before the node changes. Both terms are divided by their own scale to compare
    // level pixels: going from -750 to -765 at scale 0.75 is a scroll of -20.
    const float scrolled = position.x / scale - tiles.getPosition().x / tiles.getScale();
    tiles.setScale(scale);
    tiles.setPosition(position);
    if (engine::Node* parallax = GraphicsManager::getInstance()->getParallaxNode()) {
        parallax->setPositionX(parallax->getPosition().x + scrolled);
    }
}

bool hasJustFired(Character& player) {
    // Casting null gives null, so empty hands or an item that is not a weapon count as not having
    // fired.
    const auto* weapon = dynamic_cast<const Weapon*>(player.inventory->currentWeapon);
    return weapon && weapon->hasShot && (weapon->infiniteAmmo || weapon->ammo > 0);
}

}

MainLayerCamera::MainLayerCamera()
    : vehicleEntered(Vehicle::s_onPlayerEntersVehicle.subscribe([this](Vehicle* v) { onPlayerEntersVehicle(v); })),
      vehicleLeft(Vehicle::s_onPlayerExitsVehicle.subscribe([this](Vehicle* v) { onPlayerExitsVehicle(v); })) {}

void MainLayerCamera::setTarget(GameObject* object) {
    target = object;
    // Tells a target cleared on purpose from one that vanished by itself. Only the latter makes
    // updatePos() look for another. With null, the focus and dead zone stay, and so does the view.
    hadTarget = object != nullptr;
    if (!object) return;
    focus = object->getWorldPos();
    deadZone = {focus - k_deadZoneHalfSize, focus + k_deadZoneHalfSize};
}

void MainLayerCamera::onPlayerEntersVehicle(Vehicle* vehicle) {
    // Swapped directly and not through setTarget(), which would recentre the focus and dead zone
    // and make the view jump. A camera that follows something else is left alone.
    if (target == GameObjectManager::getInstance()->player) target = vehicle;
}

void MainLayerCamera::onPlayerExitsVehicle(Vehicle* vehicle) {
    if (target == vehicle) target = GameObjectManager::getInstance()->player;
}

void MainLayerCamera::setZoomAmount(float amount) {
    // Keeps the amount within 0 to 1: -0.3 becomes 0 and 1.4 becomes 1. The comparison is also
    // false for NaN, which therefore gives 0.
    zoomAmount = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f;
}

// Sets the scale at once, without easing. Locked and centred cameras start at the widest view,
// those that zoom with speed start as if the target stood still, and others keep their amount.
void MainLayerCamera::resetScale(float zoom) {
    if (cameraType == locked || cameraType == centered) zoomAmount = 0.0f;
    if (zoomsWithSpeed()) zoomAmount = 1.0f;
    tilesNode().setScale(zoomFactor(zoomAmount) * zoom);
}

void MainLayerCamera::updatePos(float dt) {
    if (hadTarget && !target) setTarget(getEnemyTarget());
    const float scale = easedScale(dt);
    follow(scale);
    // The shake is added after the limits, so it is not flattened at the edge of a room and may
    // briefly show a little beyond it.
    moveView(checkLimis(desiredPosition, scale) + shakeOffset() * scale, scale);
    requestShakes();
}

void MainLayerCamera::centerAtTarget() {
    if (!target) return;
    resetCurrentTarget();
    // Old positions would pull the average back towards where the target used to be, so the next
    // smoothing starts from its current position.
    historyIndex = k_emptyHistory;
    const float scale = tilesNode().getScale();
    desiredPosition = positionCentredOn(focus, scale);
    moveView(checkLimis(desiredPosition, scale), scale);
}

bool MainLayerCamera::zoomsWithSpeed() const {
    return cameraType == simpleFollow || cameraType == smooth || cameraType == smoothForward;
}

b2Vec2 MainLayerCamera::targetVelocity() const {
    const b2Body* body = target->getMainBody();
    return body ? body->GetLinearVelocity() : b2Vec2_zero;
}

float MainLayerCamera::easedScale(float dt) {
    // A target at rest gets the full zoom, one at half the top ground speed 0.875 of it, and one
    // at top speed or faster 0.75.
    if (target && zoomsWithSpeed()) setZoomAmount(1.0f - targetVelocity().Length() / Character::k_maxGroundSpeed);
    const float wanted = zoomFactor(zoomAmount) * GraphicsManager::getInstance()->getLevelZoom();
    // Covers a share of the remaining way equal to dt: 1.6% for a frame of 0.016 seconds. The cap
    // at 1 keeps a very long frame from overshooting, and a dt of 0 leaves the scale unchanged.
    return std::lerp(tilesNode().getScale(), wanted, std::min(dt, 1.0f));
}

// Without a target, a locked camera still shows its fixed point and smoothForward its last focus.
// The others keep their last desired position.
void MainLayerCamera::follow(float scale) {
    if (cameraType == locked) {
        desiredPosition = positionCentredOn(fixedTargetPosition, scale);
    } else if (cameraType == smoothForward) {
        if (target) dragDeadZone();
        desiredPosition = positionCentredOn(focus, scale);
    } else if (cameraType == centered && target) {
        desiredPosition = positionCentredOn(target->getWorldPos(), scale);
    } else if (cameraType == simpleFollow && target) {
        // A fixed share per call, whatever dt is: about half of the gap is left after 34 updates.
        desiredPosition += (positionCentredOn(target->getWorldPos(), scale) - desiredPosition) * k_simpleFollowRate;
    } else if (cameraType == smooth && target) {
        focus = getSmoothPos();
        desiredPosition = positionCentredOn(focus, scale);
    }
}

void MainLayerCamera::dragDeadZone() {
    const b2Vec2 point = getSmoothPos();
    const bool movedX = drag(deadZone.lowerBound.x, deadZone.upperBound.x, point.x, k_deadZoneHalfSize.x);
    const bool movedY = drag(deadZone.lowerBound.y, deadZone.upperBound.y, point.y, k_deadZoneHalfSize.y);
    // While the smoothed point stays inside the dead zone the focus rests, so small movements do
    // not scroll the view. Leaving it on either axis moves the focus on both.
    if (!movedX && !movedY) return;

    const b2Vec2 velocity = targetVelocity();
    // Leads in the direction of travel: a speed of 10 adds 0.35 sideways per update. The next line
    // then closes 4% of the gap to the point.
    focus += b2Vec2(velocity.x * k_leadSeconds.x, velocity.y * k_leadSeconds.y);
    focus += k_forwardFollowRate * (point - focus);
}

b2Vec2 MainLayerCamera::getSmoothPos() {
    if (!target) return focus;
    const b2Vec2 position = target->getWorldPos();
    if (historyIndex == k_emptyHistory) {
        // Filling the whole history with the first position makes the average correct from the
        // start, with no stale entries in it.
        history.fill(position);
        historyIndex = 0;
        return position;
    }
    history[historyIndex] = position;
    historyIndex = (historyIndex + 1) % k_historyLength;

    const b2Vec2 mean = (1.0f / k_historyLength) * std::accumulate(history.begin(), history.end(), b2Vec2_zero);
    const float overshoot = k_overshootTiles * LevelGrid::s_tileSize.height;
    b2Vec2 heading = position - mean;
    // Normalize() returns the length and leaves a unit vector, so the order of evaluation matters.
    // Close to the average, the average is used. Beyond five tiles the point lies five tiles
    // ahead: with tiles of height 1, position 10 and average 4, it is 15.
    return heading.Normalize() <= overshoot ? mean : position + overshoot * heading;
}

b2AABB MainLayerCamera::allowedBox() {
    const b2Vec2 mapSize(LevelGrid::s_mapWidth * LevelGrid::s_tileSize.width,
                         LevelGrid::s_mapHeight * LevelGrid::s_tileSize.height);
    // Between rooms the last one still sets the limits. Until a first room is entered, the whole
    // map does.
    if (Room* room = RoomManager::getInstance()->getCurrentRoom()) lastRoom = room;
    if (!lastRoom) return {b2Vec2_zero, mapSize};

    const b2Vec2 centre = lastRoom->getWorldPos();
    const b2Vec2 half(lastRoom->getSize().width / 2.0f, lastRoom->getSize().height / 2.0f);
    // A room may reach past the map, so its box is cut to it: centre 5 and width 14 give -2 to 12,
    // which becomes 0 to 12.
    return {b2Max(b2Vec2_zero, centre - half), b2Min(mapSize, centre + half)};
}

Vec2 MainLayerCamera::checkLimis(Vec2 desired, float scale) {
    const b2AABB box = allowedBox();
    // The node moves against the view, so the box's upper corner gives the smallest position. For
    // a view 800 wide centred at 400 and a box from 0 to 2000 pixels at scale 1, x stays between
    // -1600 and -400.
    const Vec2 least = positionShowing(box.upperBound, engine::stage().getVisibleSize().toVec2(), scale);
    const Vec2 most = positionShowing(box.lowerBound, {}, scale);
    // Not a clamp: in a box smaller than the screen the bounds cross, and the left and bottom edges win.
    return {std::min(std::max(desired.x, least.x), most.x), std::min(std::max(desired.y, least.y), most.y)};
}

void MainLayerCamera::requestShakes() const {
    GraphicsManager* graphics = GraphicsManager::getInstance();
    const GameObjectManager* objects = GameObjectManager::getInstance();
    if (objects->getExplosionManager()->isExploding()) {
        graphics->shake(k_explosionShakeSeconds);
    }
    // Only while the player itself is the target, so firing from a vehicle the camera follows does
    // not shake the view.
    if (target && target == objects->player && hasJustFired(*objects->player)) graphics->smallShakeRequest = true;
}
