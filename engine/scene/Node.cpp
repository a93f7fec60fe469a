/*
 * Maintains a tree in which a parent holds counted references to its children and they point back
 * with a raw pointer. Life-cycle events travel down it over copies of the child lists, because a
 * callback may change the real ones. Drawing sorts the children when needed and hands them the
 * product of the transforms above; the matrix to the parent is cached and rebuilt on reading once
 * its inputs differ. Actions are stepped in one pass over a shared list of the nodes that have
 * some.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Lasting.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {
constexpr int k_opaque = 255;

Lasting<std::vector<Weak<Node>>> s_nodesWithActions;
std::uint64_t s_arrivals = 0;

std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    // The product is formed as an int, so it cannot overflow, and the division truncates: 128 by
    // 128 gives 16384 / 255 = 64.
    return static_cast<std::uint8_t>(a * b / k_opaque);
}

template <class T, class Matches>
T* findFirst(const std::vector<Ref<T>>& list, Matches matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found != list.end() ? found->get() : nullptr;
}
}

Node::~Node() {
    expireWeakReferences();
    // A child that something else still holds outlives this node and must not keep a pointer to
    // it.
    for (const Ref<Node>& child : children) child->parent = nullptr;
}

void Node::addChild(Node* child) {
    if (!child) return;
    if (child->parent) return logError("A node was added to a second parent");
    child->parent = this;
    child->arrival = ++s_arrivals;
    // The newcomer has the highest arrival, so appending keeps the order unless its z is below the
    // last child's. After z 0 and 2, adding 2 needs no sort, while adding 1 does.
    childrenSorted = childrenSorted && (children.empty() || children.back()->localZ <= child->localZ);
    children.emplace_back(child);
    if (running) child->onEnter();
    // The child's own onEnter may have removed it again, hence the second look at its running
    // flag.
    if (transitionFinished && child->running) child->onEnterTransitionFinished();
}

void Node::addChild(Node* child, int z) {
    // Set before the child is appended, as addChild compares z to decide on sorting. A child that
    // already has a parent keeps its z, since it will be refused.
    if (child && !child->parent) child->localZ = z;
    addChild(child);
}

void Node::addChild(Node* child, int z, int childTag) {
    if (child) child->tag = childTag;
    addChild(child, z);
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || child->parent != this) return;
    // The erase below may drop the last reference, while the child may still be inside the
    // callback that asked for its removal.
    autorelease(child);
    if (child->running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // The parent is still set during the exit events and clean-up, so their overrides can reach
    // it.
    if (cleanUp) child->cleanup();
    child->parent = nullptr;
    std::erase(children, child);
}

void Node::removeChildByTag(int childTag, bool cleanUp) {
    removeChild(getChildByTag(childTag), cleanUp);
}

void Node::removeAllChildren(bool cleanUp) {
    // Goes through a copy, as removeChild erases from the list being read.
    for (const Ref<Node>& child : std::vector(children)) removeChild(child, cleanUp);
}

void Node::removeFromParent(bool cleanUp) {
    if (parent) parent->removeChild(this, cleanUp);
}

Node* Node::getChildByTag(int childTag) const {
    return findFirst(children, [&](const Node* child) { return child->tag == childTag; });
}

Node* Node::getChildByName(const std::string& childName) const {
    return findFirst(children, [&](const Node* child) { return child->name == childName; });
}

void Node::setLocalZOrder(int z) {
    if (std::exchange(localZ, z) == z || !parent) return;
    // A changed z counts as a new arrival, so the node goes after siblings that already had that
    // z. Setting the same z again keeps its place.
    arrival = ++s_arrivals;
    parent->childrenSorted = false;
}

void Node::sortChildren() {
    if (std::exchange(childrenSorted, true)) return;
    // The sort is not stable, so the arrival number is what keeps equal z in a fixed order.
    std::ranges::sort(children, {}, [](const Node* child) { return std::pair(child->localZ, child->arrival); });
}

void Node::setPosition(Vec2 value) {
    position = value;
    normalizedPosition.reset();
}

Vec2 Node::getPosition() const {
    // Worked out on each call, so it follows the parent's size: (0.5, 0.5) in a parent of 200 by
    // 100 is (100, 50). Without a parent the last plain position is returned.
    return normalizedPosition && parent ? parent->getContentSize().at(*normalizedPosition) : position;
}

void Node::setNormalizedPosition(Vec2 fraction) {
    normalizedPosition = fraction;
}

void Node::setRotation(float degrees) {
    transformStale |= std::exchange(rotation, degrees) != degrees;
}

void Node::setScale(float x, float y) {
    transformStale |= std::exchange(scale, {x, y}) != Vec2{x, y};
}

void Node::setAnchorPoint(Vec2 fraction) {
    anchor = fraction;
    transformStale = true;
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
    ignoreAnchor = ignore;
    transformStale = true;
}

void Node::setContentSize(Size size) {
    contentSize = size;
}

Rect Node::getBoundingBox() const {
    return transformRect(getNodeToParentTransform(), {{}, getContentSize()});
}

const Mat4& Node::getNodeToParentTransform() const {
    // These two can change without this node being told: with the parent's size, or with a subclass's content.
    const Vec2 place = getPosition();
    const Size size = getContentSize();
    // The setters for rotation, scale and anchor raise the flag; position and size are compared by
    // value instead.
    if (!transformStale && place == placedPosition && size == placedSize) return toParent;
    transformStale = false;
    placedPosition = place;
    placedSize = size;

    // Negated because rotation is clockwise while the angle runs counterclockwise.
    const Vec2 turn = rotation == 0.0f ? Vec2{1.0f, 0.0f} : Vec2::fromAngle(-toRadians(rotation));
    const Vec2 xAxis = turn * scale.x;
    const Vec2 yAxis = turn.perpendicular() * scale.y;
    const Vec2 pivot = size.at(anchor);
    // Chosen so that the pivot lands on the position, or on the position plus the unscaled pivot
    // when the anchor is ignored. For a size of 100 by 50, a centred anchor and position (200,
    // 100), the origin is (150, 75), or (200, 100) when ignored; at scale 2 the latter becomes
    // (150, 75), growing about the centre.
    const Vec2 origin = place + (ignoreAnchor ? pivot : Vec2{}) - xAxis * pivot.x - yAxis * pivot.y;
    toParent[0] = {xAxis.x, xAxis.y, 0.0f, 0.0f};
    toParent[1] = {yAxis.x, yAxis.y, 0.0f, 0.0f};
    toParent[3] = {origin.x, origin.y, 0.0f, 1.0f};
    return toParent;
}

Mat4 Node::getNodeToWorldTransform() const {
    return parent ? parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Vec2 Node::convertToWorldSpace(Vec2 point) const {
    for (const Node* node = this; node; node = node->parent) {
        point = transformPoint(node->getNodeToParentTransform(), point);
    }
    return point;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return transformPoint(inverse(getNodeToWorldTransform()), worldPoint);
}

bool Node::isVisibleInTree() const {
    return visible && (!parent || parent->isVisibleInTree());
}

void Node::setOpacity(int value) {
    opacity = static_cast<std::uint8_t>(std::clamp(value, 0, k_opaque));
}

int Node::getDisplayedOpacity() const {
    // Only the direct parent's flag is asked here; the recursion asks the next one up, so the
    // chain ends at the first ancestor that does not cascade.
    return parent && parent->cascadeOpacity ? multiply(opacity, parent->getDisplayedOpacity()) : opacity;
}

Color3 Node::getDisplayedColor() const {
    if (!parent || !parent->cascadeColor) return color;
    const Color3 above = parent->getDisplayedColor();
    return {multiply(color.r, above.r), multiply(color.g, above.g), multiply(color.b, above.b)};
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // An action that is already listed is started again but not listed twice, so it still steps
    // once per frame.
    if (std::ranges::count(actions, action, &Ref<Action>::get) == 0) actions.emplace_back(action);
    // The flag keeps the node in the shared list at most once; runAllActions clears it when it
    // drops the node.
    if (!std::exchange(listedForActions, true)) s_nodesWithActions->emplace_back(this);
    action->start(this);
    return action;
}

Action* Node::runAction(Action* action, int actionTag) {
    if (action) action->setTag(actionTag);
    return runAction(action);
}

void Node::stopAction(Action* action) {
    if (std::ranges::count(actions, action, &Ref<Action>::get) == 0) return;
    // Keeps the action alive through halt() after the list has let go of it, and also when it is
    // stopped from within its own step.
    autorelease(action);
    std::erase(actions, action);
    action->halt();
}

void Node::stopActionByTag(int actionTag) {
    while (Action* action = getActionByTag(actionTag)) stopAction(action);
}

void Node::stopAllActions() {
    while (!actions.empty()) stopAction(actions.back());
}

Action* Node::getActionByTag(int actionTag) const {
    return findFirst(actions, [&](const Action* action) { return action->getTag() == actionTag; });
}

void Node::stepActions(float dt) {
    // An action may remove this node and drop the last reference to it, and the loop still reads
    // its members afterwards.
    const Ref<Node> self(this);
    for (const Ref<Action>& action : std::vector(actions)) {
        // The copy may hold actions that an earlier one has just stopped. Those started during the
        // loop are not in it and wait for the next frame.
        if (std::ranges::count(actions, action.get(), &Ref<Action>::get) == 0) continue;
        action->step(dt);
        // If the step itself took the action off the list, the erase finds nothing and stop() is
        // not called on top of that.
        if (action->isDone() && std::erase(actions, action.get()) > 0) action->stop();
    }
}

void Node::runAllActions(float dt) {
    std::vector<Weak<Node>>& nodes = *s_nodesWithActions;
    // Nodes listed during the pass lie beyond the count and wait for the next one. Indexing stays
    // valid when the vector grows, where an iterator would not.
    for (std::size_t i = 0, count = nodes.size(); i < count; ++i) {
        if (nodes[i] && nodes[i]->running) nodes[i]->stepActions(dt);
    }
    std::erase_if(nodes, [](Node* node) {
        // A paused node with actions stays listed, so they carry on when it runs again.
        if (node) node->listedForActions = !node->actions.empty();
        return !node || !node->listedForActions;
    });
}

void Node::listenToTouches(bool swallow) {
    touchListening = {swallow, std::nullopt};
}

void Node::listenToTouchesAtPriority(int priority, bool swallow) {
    touchListening = {swallow, priority};
    // Moves a node that is already listed to the end instead of entering it twice.
    std::erase(input().fixedPriorityNodes, this);
    input().fixedPriorityNodes.emplace_back(this);
}

void Node::stopListeningToTouches() {
    touchListening.reset();
}

void Node::tellChildren(void (Node::*event)()) {
    for (const Ref<Node>& child : std::vector(children)) {
        // A callback may have taken a later sibling out of this node; the copy keeps that sibling
        // alive, but the event is no longer its.
        if (child->parent == this) (child->*event)();
    }
}

void Node::onEnter() {
    // Set before the children are told: a child added by one of their callbacks is missing from
    // the copy, and addChild enters it because of this flag.
    running = true;
    tellChildren(&Node::onEnter);
}

void Node::onEnterTransitionFinished() {
    transitionFinished = true;
    tellChildren(&Node::onEnterTransitionFinished);
}

void Node::onExitTransitionDidStart() {
    tellChildren(&Node::onExitTransitionDidStart);
}

void Node::onExit() {
    running = transitionFinished = false;
    tellChildren(&Node::onExit);
}

void Node::cleanup() {
    // Dropped, not halted: what follows a removal in its sequence at the same instant still happens.
    for (const Ref<Action>& action : std::exchange(actions, {})) autorelease(action);
    unscheduleAll();
    tellChildren(&Node::cleanup);
}

void Node::visit(Renderer& renderer, const Mat4& parentTransform) {
    if (visible) visitContent(renderer, parentTransform * getNodeToParentTransform());
}

void Node::visitContent(Renderer& renderer, const Mat4& transform) {
    sortChildren();
    std::size_t i = 0;  // by index, as drawing may add children
    for (; i < children.size() && children[i]->localZ < 0; ++i) children[i]->visit(renderer, transform);
    draw(renderer, transform);
    for (; i < children.size(); ++i) children[i]->visit(renderer, transform);
}

}
