#pragma once

#include "engine/scene/Node.h"

/// Clouds that drift to the left above the node for ever; the faster ones are nearer and larger.
class CloudsNode : public engine::Node {
public:
    static constexpr float kMinCloudMoveDuration = 20.0f;
    static constexpr float kMaxCloudMoveDuration = 100.0f;

    static CloudsNode* create() { return engine::make<CloudsNode>(); }
    CloudsNode();

private:
    void createCloud();
    void resetCloudWithNode(engine::Node* cloud);
    void drift(engine::Node* cloud, float seconds, float fromX, float toX);
};
