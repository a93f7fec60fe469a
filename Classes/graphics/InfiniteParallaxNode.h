#pragma once

#include "engine/scene/ParallaxNode.h"

/// A parallax node for the level's picture. A child that leaves it on one side comes back on the other.
class InfiniteParallaxNode : public engine::ParallaxNode {
public:
    static InfiniteParallaxNode* create() { return engine::make<InfiniteParallaxNode>(); }

    void setPosition(engine::Vec2 value) override;

private:
    void wrap(Entry& entry);
};
