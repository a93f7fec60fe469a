/*
 * Keeps the touches that are down, by id, and passes each on to the nodes that claimed it when it
 * began. Nodes are asked in an order worked out from the scene at that moment, topmost first, and
 * then by fixed priority. Controller values are stored for every device, but button and axis
 * changes are told only for the one in hand, which a deliberate push changes and a new touch
 * clears. Handlers may change the scene, the listeners or the touches, so the loops run over
 * copies of weak pointers and test them again.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Lasting.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {
// A resting stick drifts; only a push this far means that the player has picked the controller up.
constexpr float k_deliberateValue = 0.5f;

void collectTopmostFirst(Node& node, std::vector<Weak<Node>>& nodes) {
    // The reverse of drawing order: children at 0 or above, then the node, then those below 0.
    // Children A at 0, B at 1 and C at -1 give B, A, the node, C. Among equals, the later child
    // comes first.
    std::vector<Node*> children(node.getChildren().begin(), node.getChildren().end());
    std::ranges::stable_sort(children, {}, &Node::getLocalZOrder);
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child) collectTopmostFirst(**child, nodes);
    nodes.emplace_back(&node);
    for (; child != children.rend(); ++child) collectTopmostFirst(**child, nodes);
}

std::vector<Weak<Node>> sceneTopmostFirst() {
    std::vector<Weak<Node>> nodes;
    if (Scene* scene = stage().getRunningScene()) collectTopmostFirst(*scene, nodes);
    // The sort must be stable, so that nodes with the same global order keep their order from the
    // tree.
    std::ranges::stable_sort(nodes, std::greater{}, [](const Node* node) { return node->getGlobalZOrder(); });
    return nodes;
}
}

Input& input() {
    static Lasting<Input> instance;
    return *instance;
}

void Input::addControllerListener(ControllerListener* listener) {
    // Adding a listener twice must not make it hear everything twice.
    removeControllerListener(listener);
    controllerListeners.emplace_back(listener);
    // A late listener is told at once of the controller already in use.
    if (controllerInHand) listener->onConnectController(*controllerInHand);
}

void Input::removeControllerListener(ControllerListener* listener) {
    std::erase_if(controllerListeners, [&](const ControllerListener* other) { return !other || other == listener; });
}

template <class Call>
void Input::tellListeners(Call call) {
    // A copy, as a listener may add or remove others during the call.
    for (const Weak<ControllerListener>& listener : std::vector(controllerListeners)) {
        if (listener) call(*listener);
    }
}

void Input::setBlocked(bool isBlocked) {
    blocked = isBlocked;
    if (blocked) cancelTouches();
}

void Input::touchDownOrMove(int id, Vec2 pixel) {
    const Vec2 position = stage().pixelToPoint(pixel);
    const auto active = touches.find(id);
    // An id that is not known means that the finger has just come down; a known one has moved.
    if (active == touches.end()) return beginTouch(id, position);

    Touch& touch = active->second.touch;
    touch.previousPosition = std::exchange(touch.position, position);
    // Copied because a handler may cancel or end touches, which would change the claimants during
    // the loop.
    const ActiveTouch moved = active->second;
    for (const Weak<Node>& node : moved.claimants) {
        if (node && node->isRunning() && node->touchListening) node->onTouchMoved(moved.touch);
    }
}

void Input::beginTouch(int id, Vec2 position) {
    const Touch touch{id, position, position, position};
    // Entered even while input is blocked, so that a finger put down then does not begin a touch
    // when it moves after the block has ended.
    touches[id] = {touch, {}};
    if (std::exchange(controllerInHand, nullptr)) tellListeners([](auto& listener) { listener.onPointerTakesOver(); });
    if (blocked) return;

    for (const Weak<Node>& node : touchListenersInOrder()) {
        if (!node || !node->isRunning() || !node->touchListening) continue;
        // Read beforehand, as onTouchBegan() may take the node's listening away.
        const bool swallows = node->touchListening->swallow;
        if (!node->onTouchBegan(touch)) continue;
        touches[id].claimants.push_back(node);
        if (swallows) return;
    }
}

std::vector<Weak<Node>> Input::touchListenersInOrder() {
    const auto hasPriority = [](const Node* node) {
        return node && node->touchListening && node->touchListening->priority;
    };
    // Nodes without a priority must go first, since the sort reads the priority of all that
    // remain.
    std::erase_if(fixedPriorityNodes, std::not_fn(hasPriority));
    std::ranges::stable_sort(fixedPriorityNodes, {}, [](const Node* node) { return *node->touchListening->priority; });

    std::vector<Weak<Node>> nodes = sceneTopmostFirst();
    std::erase_if(nodes, hasPriority);
    // Fixed priorities come after the scene, lowest number first, so a scene node that swallows
    // the touch keeps it from them.
    nodes.insert(nodes.end(), fixedPriorityNodes.begin(), fixedPriorityNodes.end());
    return nodes;
}

void Input::finishTouch(int id, void (Node::*handler)(const Touch&)) {
    const auto active = touches.find(id);
    if (active == touches.end()) return;
    const Touch touch = active->second.touch;
    // The claimants are taken out before the calls, so that none is told twice if a handler
    // cancels touches itself. A touch cancelled earlier has none left, and its later release is
    // silent.
    for (const Weak<Node>& node : std::exchange(active->second.claimants, {})) {
        if (!node || !node->touchListening) continue;
        // A node that has left the stage must still let go of the finger, but may no longer act on it.
        (node->*(node->isRunning() ? handler : &Node::onTouchCancelled))(touch);
    }
}

void Input::touchUp(int id) {
    finishTouch(id, &Node::onTouchEnded);
    touches.erase(id);
}

// The fingers stay known, so that one which is still down does not begin again when it moves.
void Input::cancelTouches() {
    for (const auto& [id, touch] : std::map(touches)) finishTouch(id, &Node::onTouchCancelled);
}

void Input::forgetTouches() {
    cancelTouches();
    touches.clear();
}

void Input::pressBack() {
    if (blocked) return;
    for (const Weak<Node>& node : sceneTopmostFirst()) {
        // The first node to return true uses up the key, and those below it are not asked.
        if (node && node->isRunning() && node->onBackKey()) return;
    }
}

void Input::connect(Controller& controller) {
    controllerInHand = &controller;
    tellListeners([&](auto& listener) { listener.onConnectController(controller); });
}

void Input::disconnect(Controller& controller) {
    if (controllerInHand == &controller) controllerInHand = nullptr;
    tellListeners([&](auto& listener) { listener.onDisconnectedController(controller); });
}

/// Whether the listeners are to hear of it.
bool Input::setValue(Controller& controller, ControllerKey key, float value) {
    // Keys start at 1000, so KEY_A, which is 1004, is at index 4. A value that has not changed is
    // no news.
    if (std::exchange(controller.values[key - KEY_LEFT_STICK_X], value) == value) return false;
    // With another controller in hand, a stick at 0.3 is stored but not reported; at 0.6 its
    // controller takes over, and the listeners hear of the connection before the value. A button
    // press counts as 1 and is always enough.
    if (controllerInHand != &controller && std::abs(value) >= k_deliberateValue) connect(controller);
    return controllerInHand == &controller;
}

void Input::setButton(Controller& controller, ControllerKey key, bool down) {
    if (!setValue(controller, key, down ? 1.0f : 0.0f)) return;
    tellListeners(
        [&](auto& listener) { down ? listener.onKeyDown(controller, key) : listener.onKeyUp(controller, key); });
    // Follows the listeners' onKeyDown, and comes once per press, as setValue() has already
    // stopped repeats.
    if (key == KEY_SELECT && down) pressBack();
}

void Input::setAxis(Controller& controller, ControllerKey key, float value) {
    if (setValue(controller, key, value)) tellListeners([&](auto& listener) { listener.onAxisEvent(controller, key); });
}

}
