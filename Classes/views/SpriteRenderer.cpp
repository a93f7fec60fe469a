/*
 * Places an animated sprite on its owner's body in each active update, and carries the effects
 * that callers switch on: tint, blinking and a shader glint. The glint's time advances in update,
 * so it stands still while the view is inactive.
 */
#include "views/SpriteRenderer.h"

#include "core/GameObject.h"
#include "core/Profile.h"
#include "core/Units.h"
#include "engine/actions/Actions.h"

namespace Components {
namespace {

constexpr float k_flickerPeriod = 3.0f;  // seconds
constexpr float k_glintSeconds = 1.0f;
constexpr engine::Color4F k_glintColor{1.0f, 1.0f, 0.5f, 1.0f};

}

SpriteRenderer::SpriteRenderer(GameObject* owner, const Profile* profile, int z, const b2Vec2& offset)
    : ExploitableRenderComponent(owner, profile, z), offset(offset) {}

void SpriteRenderer::receiveMessage(int id, const MessageArgs& args) {
    ExploitableRenderComponent::receiveMessage(id, args);
    if (enabled && id == MESSAGE_SET_ANIMATION) setAnimation(args.text(0), args.flag(1));
}

void SpriteRenderer::update(float dt) {
    if (!isActive()) return;
    if (flickeringOn) advanceFlicker(dt);
    const b2Body* body = owner->getMainBody();
    // An owner without a body borrows its parent's. With neither, the sprite goes to the owner's
    // world position and the offset is not applied.
    if (!body && owner->parent) body = owner->parent->getMainBody();
    sprite->setPosition(toPixels(body ? body->GetWorldPoint(offset) : owner->getWorldPos()));
    sprite->setRotation(toNodeRotation(body ? body->GetAngle() : owner->getWorldAngle()));
    sprite->setFlippedX(owner->flipped);
}

void SpriteRenderer::playFirstAnimation(const Profile* profile) {
    if (!profile->getAnimations().empty()) setAnimation(profile->getAnimations().front(), true);
}

void SpriteRenderer::setColor(const engine::Color4F& color) {
    const engine::Color4 bytes = color.toBytes();
    sprite->setColor({bytes.r, bytes.g, bytes.b});
    sprite->setOpacity(bytes.a);
}

void SpriteRenderer::blink(float duration, int times) {
    sprite->runAction(engine::act::blink(duration, times));
}

void SpriteRenderer::flickering(bool on) {
    flickeringOn = on;
    // flickerTime is kept when the glint ends, so a later one goes on from there at its first
    // active update.
    if (!on) return sprite->setMaterial(nullptr);
    // One material for all, so that a row of glinting things is drawn in one call.
    auto* material = engine::Material::shared(engine::programs::get("FlickeringProgram", "Flickering.frag"));
    // These values sit on the shared material, so a change here reaches each sprite that glints.
    material->set("u_color", k_glintColor);
    material->set("u_ctime", 0.0f);
    material->set("u_gtime", k_glintSeconds);
    sprite->setMaterial(material);
}

void SpriteRenderer::advanceFlicker(float dt) {
    // The excess is dropped at the wrap: 2.99 s plus a step of 0.02 s is over 3, so the time
    // becomes 0, not 0.01.
    flickerTime = flickerTime + dt > k_flickerPeriod ? 0.0f : flickerTime + dt;
    if (engine::Material* material = sprite->getMaterial()) material->set("u_ctime", flickerTime);
}

}
