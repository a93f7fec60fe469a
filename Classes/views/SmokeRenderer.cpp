/*
 * Keeps a smoke emitter on a fixed point of the owner's main body, given in the body's frame so
 * that it turns with it.
 */
#include "views/SmokeRenderer.h"

#include "core/GameObject.h"
#include "core/Units.h"

namespace Components {

SmokeRenderer::SmokeRenderer(GameObject* owner, const b2Vec2& offset, float scale)
    : RenderComponent(owner),
      emitter(addToLevel(engine::ParticleEmitter::create("particles/squareSmoke.plist"))),
      offset(offset) {
    emitter->setAutoRemoveOnFinish(true);
    emitter->setScale(scale);
    followOwner();
}

void SmokeRenderer::update(float) {
    // An inactive view leaves the emitter where it was.
    if (isActive()) followOwner();
}

void SmokeRenderer::followOwner() {
    emitter->setPosition(toPixels(owner->getMainBody()->GetWorldPoint(offset)));
}

}
