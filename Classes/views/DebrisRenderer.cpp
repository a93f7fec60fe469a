/*
 * Draws one body as a textured sprite, made from a profile's texture or from the sprite of the
 * thing it was cut from. The body is fixed at construction; without a body or a source sprite the
 * view stays empty, and updates and visibility calls do nothing.
 */
#include "views/DebrisRenderer.h"

#include "core/GameObject.h"
#include "core/Profile.h"

namespace {
constexpr float k_textureScale = 1.0f;

// The parent is asked only when the object has no body of its own, and the result can still be
// null.
b2Body* bodyOf(const GameObject* object) {
    return object->getMainBody() || !object->parent ? object->getMainBody() : object->parent->getMainBody();
}
}

namespace Components {

DebrisRenderer::DebrisRenderer(GameObject* owner, const Profile* profile, b2Body* drawnBody, int z)
    : RenderComponent(owner), body(drawnBody ? drawnBody : bodyOf(owner)) {
    if (!body) return;
    sprite = addToLevel(Box2DSprite::create(body, profile->getTexture(), k_textureScale), z);
    placeOnBody(sprite, body);
}

DebrisRenderer::DebrisRenderer(GameObject* owner, b2Body* piece, const DebrisRenderer* source)
    : RenderComponent(owner), body(piece) {
    if (!source->sprite) return;
    sprite = addToLevel(Box2DSprite::create(body, source->sprite, k_textureScale), source->sprite->getLocalZOrder());
    placeOnBody(sprite, body);
}

void DebrisRenderer::update(float /*dt*/) {
    if (sprite) placeOnBody(sprite, body);
}

void DebrisRenderer::setVisible(bool visible) {
    if (sprite) sprite->setVisible(visible);
}

}
