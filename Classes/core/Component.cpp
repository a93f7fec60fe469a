/*
 * Ties components to the state of their owner and runs the owner's passes over them. Each
 * component subscribes to the owner's enable event when it is made, and views turn that event into
 * visibility. The container tests each component's own flag, while the owner tests its own
 * activity before it starts an update pass.
 */
#include "core/Component.h"

#include "core/GameObject.h"

namespace Components {

// Subscribing makes no call by itself: a component hears the owner's state only at the next
// notification. The owner must not be null.
Component::Component(GameObject* owner)
    : owner(owner), ownerState(owner->onSetEnable.subscribe([this](bool state) { onObjSetEnable(state); })) {}

Component::~Component() = default;

void Component::receiveMessage(int id, const MessageArgs& args) {
    if (id == MESSAGE_SET_ENABLE) setEnable(args.flag());
}

bool Component::isActive() const {
    return enabled && owner->isActive();
}

void RenderComponent::setEnable(bool value) {
    Component::setEnable(value);
    setVisible(value);
}

void RenderComponent::onObjSetEnable(bool state) {
    // A view that was disabled on its own stays hidden when its owner comes back.
    setVisible(state && enabled);
}

Component* ComponentsContainer::getComponent(int index) const {
    for (Component* component : list) {
        // Counts down to the wanted entry; a negative index never meets zero and ends in null.
        if (index-- == 0) return component;
    }
    return nullptr;
}

void ComponentsContainer::sendMessage(int id, const MessageArgs& args) {
    // Disabled components are included, since MESSAGE_SET_ENABLE could not switch them on again
    // otherwise.
    for (Component* component : list) component->receiveMessage(id, args);
}

void ComponentsContainer::update(float dt) {
    for (Component* component : list) {
        if (component->isEnable()) component->update(dt);
    }
}

void ComponentsContainer::preFixedUpdate(float dt) {
    for (Component* component : list) {
        if (component->isEnable()) component->preFixedUpdate(dt);
    }
}

void ComponentsContainer::fixedUpdate(float dt) {
    for (Component* component : list) {
        if (component->isEnable()) component->fixedUpdate(dt);
    }
}

void ComponentsContainer::onDestroyed() {
    for (Component* component : list) {
        if (component->isEnable()) component->onDestroyed();
    }
}

void ComponentsContainer::debugDraw(GLESRenderer* renderer) {
    for (Component* component : list) component->debugDraw(renderer);
}

}  // namespace Components
