/*
 * Helpers with which views put nodes on the level's tiles node, line them up with physics bodies,
 * and run animations, flashes and shatter effects. Animations and flashes have a tag each, so
 * restarting one stops its predecessor and leaves the other running.
 */
#include "views/ViewNodes.h"

#include "core/GraphicsManager.h"
#include "core/Units.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "graphics/effects/PixelShatter.h"

namespace act = engine::act;

namespace {

constexpr int k_animationTag = 9001;
constexpr int k_flashTag = 9002;

constexpr int k_shatterGrid = 8;
constexpr float k_shatterSpeed = 0.5f;  // points a frame
constexpr float k_shatterSpin = 0.05f;  // radians a frame
constexpr engine::Vec2 k_shatterGravity{0.0f, -0.02f};
constexpr float k_shatterSeconds = 5.0f;
constexpr float k_shatterFadeSeconds = 3.0f;

}

void addNodeToLevel(engine::Node* node, int z) {
    // Without a tiles node nothing is added, and the node stays without a parent.
    if (engine::Node* tiles = GraphicsManager::getInstance()->getTilesNode()) tiles->addChild(node, z);
}

void placeOnBody(engine::Node* node, const b2Body* body, const b2Vec2& offset) {
    node->setPosition(toPixels(body->GetWorldPoint(offset)));
    node->setRotation(toNodeRotation(body->GetAngle()));
}

engine::Sprite* createPixelSprite(const std::string& frame, float scale) {
    engine::Sprite* sprite = engine::Sprite::createWithFrame(frame);
    sprite->setScale(scale * engine::contentScale());
    return sprite;
}

void playAnimation(engine::Sprite* sprite, const std::string& name, bool loop) {
    engine::Animation* animation = engine::animations::get(name);
    // This must come before the stop, or an unknown name would end the running animation.
    if (!animation) return;
    sprite->stopActionByTag(k_animationTag);
    sprite->runAction(loop ? act::forever(act::animate(animation)) : act::animate(animation), k_animationTag);
}

void shatterSprite(engine::Sprite* sprite) {
    // The pieces go to the sprite's parent, so a sprite outside the scene has nowhere to put them.
    if (!sprite->getParent()) return;
    auto* pieces = PixelShatter::create(sprite, k_shatterGrid, k_shatterGrid, k_shatterSpeed, k_shatterSpin, true);
    // The sprite's transform is copied so that the pieces start right over it.
    pieces->setScale(sprite->getScaleX(), sprite->getScaleY());
    pieces->setAnchorPoint(sprite->getAnchorPoint());
    pieces->setPosition(sprite->getPosition());
    pieces->setRotation(sprite->getRotation());
    pieces->gravity = k_shatterGravity;
    // The pieces stay whole for 5 s, fade for 3 s and then remove themselves, so the caller needs
    // no handle to them.
    pieces->runAction(
        act::sequence({act::delay(k_shatterSeconds), act::fadeOut(k_shatterFadeSeconds), act::removeSelf()}));
    sprite->getParent()->addChild(pieces, sprite->getLocalZOrder());
}

void flashRed(engine::Node* node, float seconds) {
    // Two flashes at once would pull the tint in different directions.
    node->stopActionByTag(k_flashTag);
    node->runAction(act::sequence({act::tintTo(seconds, engine::k_red), act::tintTo(seconds, engine::k_white)}),
                    k_flashTag);
}
