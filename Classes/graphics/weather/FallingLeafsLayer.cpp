/*
 * Keeps the number of airborne leaves in proportion to the layer's area. The layer fills itself at
 * once, then each visible frame sets the wind, drops leaves that have passed the left edge and
 * adds new ones beyond the right. Between these steps a leaf moves by its own actions, which
 * restart themselves at the end of a flutter.
 */
#include "graphics/weather/FallingLeafsLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "graphics/weather/WeatherSystem.h"
#include "views/ViewNodes.h"

using namespace engine;

namespace {
constexpr float k_windSpeed = -5.0f;
// Five leaves for 512 by 256 points, so a layer of 1024 by 512 wants 20.
constexpr float k_leavesPerSquarePoint = 5.0f / 131072.0f;
constexpr float k_entryMargin = 100.0f;  // points beyond the edge
constexpr int k_pictureCount = 5;
constexpr int k_pictureTag = 1;
constexpr float k_travelPerSpeed = 150.0f;  // points in half a flutter, at most
constexpr float k_flutterHeight = 90.0f;

/// A random part of the amount, never quite nothing.
float someOf(float amount) {
    // The sign of the amount survives, so a negative speed yields a negative distance.
    return amount * random::range(0.01f, 1.01f);
}

float flutterSeconds() {
    return 1.0f + someOf(3.0f);
}
}

void LeafSprite::startMovement() {
    setImage();
    createVerticalMotion();
}

void LeafSprite::setImage() {
    const std::string frame = "Leaf" + std::to_string(1 + random::below(k_pictureCount)) + ".png";
    addChild(createPixelSprite(frame, random::range(0.87f, 1.77f)), 0, k_pictureTag);
}

void LeafSprite::createVerticalMotion() {
    const Vec2 start = getPosition();
    const Vec2 crest{start.x + someOf(speed * k_travelPerSpeed), start.y + someOf(k_flutterHeight)};
    // The trough is below the start, and the next flutter starts from it, so a leaf sinks a little
    // with each round.
    const Vec2 trough{crest.x + someOf(speed * k_travelPerSpeed), start.y - someOf(k_flutterHeight)};
    runAction(act::sequence({act::moveTo(flutterSeconds(), crest), act::moveTo(flutterSeconds(), trough),
                             act::call([this] { createVerticalMotion(); })}));
    const float tumble = 1.0f + someOf(360.0f);
    // The tumble is a separate action with its own random duration, so the turning does not keep
    // time with the rise and fall.
    runAction(act::repeat(act::rotateBy(flutterSeconds(), tumble), 2));
}

FallingLeafsLayer::FallingLeafsLayer() {
    createWind();
    scheduleUpdate();
}

// Scatters leaves over the whole width until none is missing. Each one added lowers the shortfall
// by 1, which ends the loop; a layer without area gets none.
void FallingLeafsLayer::createWind() {
    while (getShortfall() > 0.0f) addLeaf(someOf(getContentSize().width));
}

void FallingLeafsLayer::addLeaf(float x) {
    LeafSprite* leaf = LeafSprite::create();
    leaf->setPosition({x, someOf(getContentSize().height)});
    leaf->setSpeed(k_windSpeed);
    // Position and speed must be set before this, since the first flutter is computed from both.
    // With the default speed of 2 the leaf would drift to the right.
    leaf->startMovement();
    addChild(leaf);
    leaves.emplace_back(leaf);
}

float FallingLeafsLayer::getShortfall() const {
    const Size area = getContentSize();
    return area.width * area.height * k_leavesPerSquarePoint - static_cast<float>(leaves.size());
}

void FallingLeafsLayer::update(float /*dt*/) {
    if (!isVisible()) return;
    WeatherSystem::blow({k_windSpeed * random::range(0.01f, 0.1f), std::abs(k_windSpeed) * random::range(0.0f, 0.05f)});

    for (LeafSprite* leaf : leaves) {
        // This detaches the leaf but leaves the vector alone, so the loop stays valid; the
        // references keep the leaves alive until the erase below.
        if (leaf->getPosition().x < 0.0f) leaf->removeLeaf();
    }
    std::erase_if(leaves, [](const LeafSprite* leaf) { return !leaf->getParent(); });

    // The shortfall shrinks as the count grows, so a frame makes up about half of it.
    for (int added = 0; static_cast<float>(added) < getShortfall(); ++added) {
        // With 4 missing, two are added: 0 < 4 and 1 < 3 pass, and 2 < 2 stops.
        addLeaf(getContentSize().width + someOf(k_entryMargin));
    }
}
