#pragma once

#include "core/Events.h"
#include "core/Messages.h"

class GameObject;
class GLESRenderer;

namespace Components {

/// One piece of an object's behaviour or look. The three updates run only while the component is enabled and its owner
/// is active; messages always arrive.
class Component : public engine::Trackable, NonCopiable {
public:
    explicit Component(GameObject* owner);
    virtual ~Component();

    virtual void receiveMessage(int id, const MessageArgs& args);
    virtual void update(float /*dt*/) {}
    virtual void preFixedUpdate(float /*dt*/) {}
    virtual void fixedUpdate(float /*dt*/) {}
    virtual void onDestroyed() {}
    virtual void debugDraw(GLESRenderer*) {}
    virtual void setEnable(bool value) { enabled = value; }

    /// Hears whether the owner is enabled and in range, whenever that may have changed.
    virtual void onObjSetEnable(bool /*state*/) {}

    bool isEnable() const { return enabled; }

    /// The component is enabled and its owner is active.
    bool isActive() const;

    GameObject* const owner;

protected:
    bool enabled = true;

private:
    Events::Subscription ownerState;
};

/// Base of every view. A view is hidden while it or its owner is disabled, or the owner is out of range.
class RenderComponent : public Component {
public:
    using Component::Component;

    void setEnable(bool value) override;
    void onObjSetEnable(bool state) override;

    /// Shows or hides every node of the view.
    virtual void setVisible(bool visible) = 0;
};

/// An object's components, in the order they were added. Any pass survives components being added or removed.
class ComponentsContainer {
public:
    ~ComponentsContainer() { list.clear(); }

    void addComponent(std::unique_ptr<Component> component) { list.append(std::move(component)); }

    /// Deletes the component, if it is in the list.
    void removeComponent(const Component* component) { list.take(component); }

    /// Null when the index is beyond the list.
    Component* getComponent(int index) const;
    int size() const { return static_cast<int>(list.size()); }

    void sendMessage(int id, const MessageArgs& args);
    void update(float dt);
    void preFixedUpdate(float dt);
    void fixedUpdate(float dt);
    void onDestroyed();
    void debugDraw(GLESRenderer* renderer);

    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

private:
    SafeList<std::unique_ptr<Component>> list;
};

}  // namespace Components
