#pragma once

#include <box2d/b2_collision.h>

#include <array>

#include "core/Events.h"
#include "engine/base/Geometry.h"

class GameObject;
class Room;
class Vehicle;

/// Decides where the level is seen from, by moving and scaling the tiles node.
class MainLayerCamera {
public:
    /// How the view follows. Scripts know these values as "cameraType".
    enum CameraType : int {
        locked,         // stays on fixedTargetPosition
        centered,       // sticks to the target
        simpleFollow,   // trails behind it
        smooth,         // follows the mean of its last positions
        smoothForward,  // the same, with a dead zone and a lead
    };

    MainLayerCamera();

    /// Once a target is destroyed, the camera returns to the player.
    void setTarget(GameObject* object);
    GameObject* getTarget() const { return target; }
    void resetCurrentTarget() { setTarget(target); }
    /// 0 is zoomed out as for running, 1 is the level's zoom.
    void setZoomAmount(float amount);
    float getZoomAmount() const { return zoomAmount; }
    void resetScale(float zoom);

    void updatePos(float dt);
    /// Jumps to the target without any easing.
    void centerAtTarget();
    b2Vec2 getSmoothPos();
    /// The nearest position of the tiles node that shows nothing outside the map and the room.
    engine::Vec2 checkLimis(engine::Vec2 desired, float scale);

    void onPlayerEntersVehicle(Vehicle* vehicle);
    void onPlayerExitsVehicle(Vehicle* vehicle);

    CameraType cameraType = smoothForward;
    b2Vec2 fixedTargetPosition{0.0f, 0.0f};

private:
    static constexpr int k_historyLength = 20;
    static constexpr int k_emptyHistory = -1;

    bool zoomsWithSpeed() const;
    b2Vec2 targetVelocity() const;
    float easedScale(float dt);
    void follow(float scale);
    void dragDeadZone();
    b2AABB allowedBox();
    void requestShakes() const;

    engine::Weak<GameObject> target;
    bool hadTarget = false;
    engine::Weak<Room> lastRoom;
    std::array<b2Vec2, k_historyLength> history{};
    int historyIndex = k_emptyHistory;
    b2AABB deadZone{};
    b2Vec2 focus{0.0f, 0.0f};
    engine::Vec2 desiredPosition;  // of the tiles node, before limits and shake
    float zoomAmount = 0.0f;
    Events::Subscription vehicleEntered;
    Events::Subscription vehicleLeft;
};
