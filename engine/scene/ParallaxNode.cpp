/*
 * Places children against the summed positions of this node and its ancestors, anew before each
 * drawing since any of those may have moved.
 */
#include "engine/scene/ParallaxNode.h"

#include <algorithm>

namespace engine {

void ParallaxNode::addParallaxChild(Node* child, int z, Vec2 ratio, Vec2 offset) {
    if (!child) return;
    addChild(child, z);
    place(entries.emplace_back(child, ratio, offset));
}

void ParallaxNode::removeChild(Node* child, bool cleanUp) {
    // Entries hold plain pointers, so they go before the child can.
    std::erase_if(entries, [&](const Entry& entry) { return entry.child == child; });
    Node::removeChild(child, cleanUp);
}

ParallaxNode::Entry* ParallaxNode::findEntry(const Node* child) {
    const auto entry = std::ranges::find(entries, child, &Entry::child);
    return entry != entries.end() ? &*entry : nullptr;
}

void ParallaxNode::place(const Entry& entry) const {
    Vec2 moved;
    for (const Node* node = this; node; node = node->getParent()) moved += node->getPosition();
    // Moved by 100 with ratio 0.5 and offset 10, the child is set to 50 - 100 + 10 = -40, which
    // shows at 60.
    entry.child->setPosition(Vec2{moved.x * entry.ratio.x, moved.y * entry.ratio.y} - moved + entry.offset);
}

void ParallaxNode::visit(Renderer& renderer, const Mat4& parentTransform) {
    for (const Entry& entry : entries) place(entry);
    Node::visit(renderer, parentTransform);
}

}
