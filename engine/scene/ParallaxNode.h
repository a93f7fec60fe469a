#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Moves each child by its own fraction of this node's movement.
class ParallaxNode : public Node {
public:
    struct Entry {
        Node* child = nullptr;
        Vec2 ratio;
        Vec2 offset;
    };

    void addParallaxChild(Node* child, int z, Vec2 ratio, Vec2 offset);
    void removeChild(Node* child, bool cleanUp = true) override;
    /// Null for a child that was added without one. After editing it, call place().
    Entry* findEntry(const Node* child);
    void place(const Entry& entry) const;

    void visit(Renderer& renderer, const Mat4& parentTransform) override;

private:
    std::vector<Entry> entries;
};

}
