#pragma once

#include "ai/State.h"
#include "core/Component.h"

namespace Components {

/// Owns an actor's state machine, steps it and hands it the actor's messages. An actor names its own in one line:
///     using YetiFSMComponent = FSMComponent<FSMachine::StateYetiFSM>;
template <class Root>
class FSMComponent : public Component {
public:
    /// The root state is built from the same arguments.
    template <class... Args>
    explicit FSMComponent(typename Root::Owner* actor, Args&&... args)
        : Component(actor), root(actor, std::forward<Args>(args)...) {}

    void update(float dt) override {
        if (isActive()) root.update(dt);
    }

    void fixedUpdate(float dt) override { root.fixedUpdate(dt); }

    void receiveMessage(int id, const MessageArgs& args) override {
        Component::receiveMessage(id, args);
        if (enabled) root.receiveMessage(id, args);
    }

    Root root;
};

}  // namespace Components
