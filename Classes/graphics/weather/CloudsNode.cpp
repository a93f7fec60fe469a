/*
 * Keeps five clouds crossing the screen without an update method. A cloud gets a random depth,
 * runs one move action to the left, and a callback at the end of the move sends it off again from
 * the right. Positions are relative to the node, which is expected at the screen's centre.
 */
#include "graphics/weather/CloudsNode.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace {
constexpr int k_cloudCount = 5;
constexpr int k_pictureCount = 5;
constexpr int k_opacity = 200;
constexpr float k_farthestScale = 0.5f;
constexpr float k_growthPerZ = 0.05f;
constexpr float k_lowest = 0.2f;  // screen heights above the node
constexpr float k_highest = 0.4f;
constexpr float k_farthestStart = 4.0f;  // screen widths to the right

/// Puts the cloud at a random depth and returns the seconds that its crossing takes there.
float pickDepth(Node* cloud) {
    // One random duration decides everything. With a content scale of 1, a crossing of 20 seconds
    // gives z = 80 and scale 0.5 * (1 + 4) = 2.5, while 100 seconds gives z = 0 and scale 0.5.
    const float seconds = random::range(CloudsNode::kMinCloudMoveDuration, CloudsNode::kMaxCloudMoveDuration);
    const float z = std::floor(CloudsNode::kMaxCloudMoveDuration - seconds);
    cloud->setLocalZOrder(static_cast<int>(z));
    cloud->setScale(k_farthestScale * (1.0f + k_growthPerZ * contentScale() * z));
    return seconds;
}
}

CloudsNode::CloudsNode() {
    for (int i = 0; i < k_cloudCount; ++i) createCloud();
}

void CloudsNode::createCloud() {
    Sprite* cloud = Sprite::createWithFrame("cloud" + std::to_string(random::below(k_pictureCount)) + ".png");
    cloud->setOpacity(k_opacity);
    addChild(cloud);
    const float seconds = pickDepth(cloud);
    const float width = stage().getVisibleSize().width;
    // The first trip may start on the screen, so that the sky is not empty at the beginning.
    drift(cloud, seconds, random::range(-0.5f, k_farthestStart) * width, -2.0f * width);
}

void CloudsNode::resetCloudWithNode(Node* cloud) {
    const float seconds = pickDepth(cloud);
    const float width = stage().getVisibleSize().width;
    // Half the cloud's drawn width and a point more. It depends on the scale, so pickDepth has to
    // run first.
    const float outOfSight = cloud->getContentSize().width * cloud->getScale() / 2.0f + 1.0f;
    // With the origin at the centre, half a screen width is the edge; the cloud enters and leaves
    // fully hidden.
    drift(cloud, seconds, outOfSight + random::range(0.5f, k_farthestStart) * width, -0.5f * width - outOfSight);
}

void CloudsNode::drift(Node* cloud, float seconds, float fromX, float toX) {
    const float y = random::range(k_lowest, k_highest) * stage().getVisibleSize().height;
    cloud->setPosition({fromX, y});
    cloud->runAction(
        act::sequence({act::moveTo(seconds, {toX, y}), act::call([this, cloud] { resetCloudWithNode(cloud); })}));
}
