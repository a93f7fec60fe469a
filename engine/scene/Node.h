#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Matrix.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Action;
class Renderer;
struct Touch;

/// An element of the scene graph: a transform, children, actions, and whatever a subclass draws.
/// Subclasses do their set-up in the constructor and are made with engine::make.
/// A removed node lives until the frame's phase ends, so it may remove itself from any of its own callbacks.
class Node : public Counted, public Schedulable {
public:
    static constexpr int k_noTag = -1;

    static Node* create() { return make<Node>(); }
    ~Node() override;

    // Tree. Children draw by z, ties by arrival; those of negative z before their parent. A null child is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int childTag);
    /// Clean-up also stops the actions and callbacks of the child and of all below it.
    virtual void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int childTag, bool cleanUp = true);
    void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);
    Node* getParent() const { return parent; }
    const std::vector<Ref<Node>>& getChildren() const { return children; }
    Node* getChildByTag(int childTag) const;
    Node* getChildByName(const std::string& childName) const;

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ; }
    /// Orders this node's drawing ahead of the tree's order, within its render target.
    void setGlobalZOrder(float z) { globalZ = z; }
    float getGlobalZOrder() const { return globalZ; }
    void setTag(int value) { tag = value; }
    int getTag() const { return tag; }
    void setName(std::string value) { name = std::move(value); }
    const std::string& getName() const { return name; }

    // Transform. The position places the anchor point in the parent, whose origin is its lower left corner.
    virtual void setPosition(Vec2 value);
    void setPositionX(float x) { setPosition({x, getPosition().y}); }
    void setPositionY(float y) { setPosition({getPosition().x, y}); }
    Vec2 getPosition() const;
    /// Fractions of the parent's content size; holds until the next setPosition.
    void setNormalizedPosition(Vec2 fraction);
    /// Clockwise degrees.
    void setRotation(float degrees);
    float getRotation() const { return rotation; }
    void setScale(float value) { setScale(value, value); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scale.y); }
    void setScaleY(float y) { setScale(scale.x, y); }
    float getScale() const { return scale.x; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }
    void setAnchorPoint(Vec2 fraction);
    Vec2 getAnchorPoint() const { return anchor; }
    /// Layers do: their position places their lower left corner, and they only turn and scale about the anchor.
    void setIgnoreAnchorForPosition(bool ignore);
    virtual void setContentSize(Size size);
    virtual Size getContentSize() const { return contentSize; }
    /// In the parent's space.
    Rect getBoundingBox() const;

    const Mat4& getNodeToParentTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;

    // Look. A hidden node still updates and runs its actions.
    virtual void setVisible(bool value) { visible = value; }
    bool isVisible() const { return visible; }
    /// Whether this node and all above it are visible.
    bool isVisibleInTree() const;
    /// Clamped to 0 to 255.
    virtual void setOpacity(int value);
    int getOpacity() const { return opacity; }
    virtual void setColor(Color3 value) { color = value; }
    Color3 getColor() const { return color; }
    /// Whether the children's opacity, or colour, is multiplied by this node's. Both start off.
    void setCascadeOpacity(bool on) { cascadeOpacity = on; }
    void setCascadeColor(bool on) { cascadeColor = on; }
    int getDisplayedOpacity() const;
    Color3 getDisplayedColor() const;

    // Actions (engine/actions/Actions.h). They advance only while the node is running. A null action is ignored.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int actionTag);
    void stopAction(Action* action);
    /// Stops every action with that tag.
    void stopActionByTag(int actionTag);
    void stopAllActions();
    Action* getActionByTag(int actionTag) const;
    int getRunningActionCount() const { return static_cast<int>(actions.size()); }
    static void runAllActions(float dt);

    // Touches go to the running listeners, topmost first and then to those of fixed priority, hidden or not.
    /// A swallowing listener keeps the touches that it claims from those after it.
    void listenToTouches(bool swallow = true);
    /// Lower priorities hear first.
    void listenToTouchesAtPriority(int priority, bool swallow = true);
    void stopListeningToTouches();
    /// True claims the touch: only then do the other three follow.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    /// Offered to every node of the running scene, topmost first, until one returns true.
    virtual bool onBackKey() { return false; }

    // Life cycle. Overrides call the base.
    /// The node has become part of a scene on stage.
    virtual void onEnter();
    /// After onEnter, once no transition is under way.
    virtual void onEnterTransitionFinished();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const override { return running; }

    // Drawing.
    /// Draws this node and its children, if visible.
    virtual void visit(Renderer& renderer, const Mat4& parentTransform);
    /// Queues this node's own drawing; `transform` takes its space to the world.
    virtual void draw(Renderer& /*renderer*/, const Mat4& /*transform*/) {}
    /// Direct GL drawing, called at its place in the queue after Renderer::addCustom.
    virtual void onDraw(const Mat4& /*transform*/) {}

protected:
    /// The children and the node's own draw(), in order.
    void visitContent(Renderer& renderer, const Mat4& transform);

private:
    friend class Input;

    struct TouchListening {
        bool swallow = true;
        std::optional<int> priority;
    };

    void sortChildren();
    void tellChildren(void (Node::*event)());
    void stepActions(float dt);

    Node* parent = nullptr;
    std::vector<Ref<Node>> children;
    std::vector<Ref<Action>> actions;
    std::string name;
    std::optional<Vec2> normalizedPosition;
    std::optional<TouchListening> touchListening;
    mutable Mat4 toParent = k_identity;
    mutable Vec2 placedPosition;  // the position that toParent was built from
    mutable Size placedSize;
    Vec2 position;
    Vec2 scale{1.0f, 1.0f};
    Vec2 anchor;
    Size contentSize;
    float rotation = 0.0f;
    float globalZ = 0.0f;
    std::uint64_t arrival = 0;
    int localZ = 0;
    int tag = k_noTag;
    Color3 color;
    std::uint8_t opacity = 255;
    bool visible = true;
    bool running = false;
    bool transitionFinished = false;
    bool cascadeOpacity = false;
    bool cascadeColor = false;
    bool ignoreAnchor = false;
    bool childrenSorted = true;
    bool listedForActions = false;
    mutable bool transformStale = false;
};

}
