/*
 * Lets the parallax node move its children, then shifts a child that has left the picture by whole
 * periods, so that it enters again from the other side.
 */
#include "graphics/InfiniteParallaxNode.h"

#include "engine/scene/Stage.h"

void InfiniteParallaxNode::setPosition(engine::Vec2 value) {
    ParallaxNode::setPosition(value);
    for (const engine::Node* child : getChildren()) {
        if (Entry* entry = findEntry(child)) wrap(*entry);
    }
}

void InfiniteParallaxNode::wrap(Entry& entry) {
    // The level's picture starts at 0, not at the screen's visible origin.
    const float viewWidth = engine::stage().getVisibleSize().width;
    const float width = entry.child->getContentSize().width * entry.child->getScaleX();
    const float period = width + viewWidth;
    if (period <= 0.0f) return;

    place(entry);
    const float rightEdge = convertToWorldSpace(entry.child->getPosition()).x + width / 2.0f;
    if (rightEdge >= 0.0f && rightEdge <= period) return;
    // Floor counts whole periods in either direction: with a view of 400 and a width of 100, a
    // right edge at -30 moves by 500 to 470.
    entry.offset.x -= std::floor(rightEdge / period) * period;
    place(entry);
}
