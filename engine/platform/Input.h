#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Weak.h"

namespace engine {

class Node;

/// One finger, or the mouse with its button down. Positions are in world points.
struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 previousPosition;
    Vec2 startPosition;
};

enum ControllerKey {
    KEY_LEFT_STICK_X = 1000,
    KEY_LEFT_STICK_Y,  // positive downward
    KEY_RIGHT_STICK_X,
    KEY_RIGHT_STICK_Y,
    KEY_A,
    KEY_B,
    KEY_C,
    KEY_X,
    KEY_Y,
    KEY_Z,
    KEY_PAD_UP,
    KEY_PAD_DOWN,
    KEY_PAD_LEFT,
    KEY_PAD_RIGHT,
    KEY_PAD_CENTER,
    KEY_LEFT_SHOULDER,
    KEY_RIGHT_SHOULDER,
    KEY_LEFT_TRIGGER,
    KEY_RIGHT_TRIGGER,
    KEY_LEFT_THUMB,
    KEY_RIGHT_THUMB,
    KEY_START,
    KEY_SELECT,  // Back, on a controller and on the keyboard: the back key
    KEY_PAUSE,
};

/// A game controller, or the keyboard presented as one (its arrows are the left stick).
class Controller : public Trackable {
public:
    /// -1 to 1 for a stick, 0 to 1 for a trigger or a button.
    float getValue(ControllerKey key) const { return values[key - KEY_LEFT_STICK_X]; }

private:
    friend class Input;
    std::array<float, KEY_PAUSE - KEY_LEFT_STICK_X + 1> values{};
};

/// Hears the controllers. A device that is picked up after another was used reports connecting anew.
class ControllerListener : public Trackable {
public:
    virtual ~ControllerListener() = default;

    virtual void onConnectController(Controller&) {}
    virtual void onDisconnectedController(Controller&) {}
    virtual void onKeyDown(Controller&, ControllerKey) {}
    virtual void onKeyUp(Controller&, ControllerKey) {}
    virtual void onAxisEvent(Controller&, ControllerKey) {}
    /// The player has put the controller down for the mouse or the touch screen.
    virtual void onPointerTakesOver() {}
};

/// Hands touches and the back key to nodes, and controller events to their listeners. Pressing any controller's Back
/// button is pressing the back key.
class Input {
public:
    /// A listener stays until it is removed or destroyed.
    void addControllerListener(ControllerListener* listener);
    void removeControllerListener(ControllerListener* listener);

    /// While blocked (a scene is fading), no touch begins and the back key is dead; controllers still report.
    void setBlocked(bool isBlocked);
    bool isBlocked() const { return blocked; }

    // What the window, or a test, feeds in. Touch positions are window pixels from the top left.
    void touchDownOrMove(int id, Vec2 pixel);
    void touchUp(int id);
    void cancelTouches();
    /// Cancels every touch and forgets its finger as well: for a new window, where no finger is down yet.
    void forgetTouches();
    void connect(Controller& controller);
    void disconnect(Controller& controller);
    void setButton(Controller& controller, ControllerKey key, bool down);
    void setAxis(Controller& controller, ControllerKey key, float value);

private:
    friend class Node;

    struct ActiveTouch {
        Touch touch;
        std::vector<Weak<Node>> claimants;
    };

    void beginTouch(int id, Vec2 position);
    void pressBack();
    void finishTouch(int id, void (Node::*handler)(const Touch&));
    bool setValue(Controller& controller, ControllerKey key, float value);
    template <class Call>
    void tellListeners(Call call);
    std::vector<Weak<Node>> touchListenersInOrder();

    std::vector<Weak<ControllerListener>> controllerListeners;
    std::vector<Weak<Node>> fixedPriorityNodes;
    std::map<int, ActiveTouch> touches;
    Weak<Controller> controllerInHand;
    bool blocked = false;
};

Input& input();

}
