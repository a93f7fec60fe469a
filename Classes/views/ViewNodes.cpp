#include "views/ViewNodes.h"

#include "core/GraphicsManager.h"
#include "core/Units.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"

namespace act = engine::act;

namespace {

constexpr int k_animationTag = 9001;
constexpr int k_flashTag = 9002;

}

void addNodeToLevel(engine::Node* node, int z) {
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
    if (!animation) return;
    sprite->stopActionByTag(k_animationTag);
    sprite->runAction(loop ? act::forever(act::animate(animation)) : act::animate(animation), k_animationTag);
}

void flashRed(engine::Node* node, float seconds) {
    node->stopActionByTag(k_flashTag);
    node->runAction(act::sequence({act::tintTo(seconds, engine::k_red), act::tintTo(seconds, engine::k_white)}),
                    k_flashTag);
}
