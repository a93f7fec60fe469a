/*
 * Keeps an action's clock: start() rewinds it, and step() adds the time and passes it to update()
 * as a progress, exactly 1 at the end.
 */
#include "engine/actions/Action.h"

#include "engine/actions/Rounding.h"
#include "engine/platform/Log.h"

namespace engine {

void Action::start(Node* node) {
    target = node;
    elapsed = 0.0;
}

Action* Action::reversed() const {
    logError("An action that cannot be reversed was asked to");
    return nullptr;
}

void Action::step(float dt) {
    elapsed += dt;
    update(isDone() ? 1.0f : static_cast<float>(elapsed / duration));
}

bool Action::isDone() const {
    return hasReached(elapsed, duration);
}

}
