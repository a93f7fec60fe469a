/*
 * Moves the target by a fresh random offset at each update, taking the previous one away first so
 * that other movement of the node survives.
 */
#include "graphics/effects/ShakeAction.h"

#include "engine/base/Random.h"
#include "engine/scene/Node.h"

void ShakeAction::update(float /*progress*/) {
    setOffset({engine::random::range(-strength.x, strength.x), engine::random::range(-strength.y, strength.y)});
}

void ShakeAction::stop() {
    setOffset({});
    Action::stop();
}

void ShakeAction::setOffset(engine::Vec2 newOffset) {
    if (!target) return;
    target->setPosition(target->getPosition() - offset + newOffset);
    offset = newOffset;
}
