/*
 * Shows the outgoing scene for the first half and the incoming one for the second, while a
 * coloured veil thickens up to the middle and thins again. The scenes are not children, so
 * entering, leaving and cleanup are passed on by hand.
 */
#include "engine/scene/FadeTransition.h"

#include "engine/platform/Input.h"

namespace engine {

FadeTransition::FadeTransition(float seconds, Scene* next, Color3 through)
    : incoming(next), veil(ColorLayer::create({through.r, through.g, through.b, 0})), duration(seconds) {
    addChild(veil);
    scheduleUpdate();
}

void FadeTransition::onEnter() {
    Scene::onEnter();
    input().setBlocked(true);
    for (Scene* scene : {outgoing, incoming}) {
        // A scene that is running already must not be entered twice.
        if (scene && !scene->isRunning()) scene->onEnter();
    }
}

void FadeTransition::onExit() {
    Scene::onExit();
    input().setBlocked(false);
    for (Scene* scene : {outgoing, incoming}) {
        if (scene) scene->onExit();
    }
}

void FadeTransition::cleanup() {
    Scene::cleanup();
    for (Scene* scene : {outgoing, incoming}) {
        if (scene) scene->cleanup();
    }
}

void FadeTransition::update(float dt) {
    elapsed += dt;
    // Over 2 seconds, 0.5 gives 0.5 and a half opaque veil, and 1.0 gives 0 and a full one.
    // Finished is tested first, so a duration of zero never divides.
    const float fromMiddle = isFinished() ? 1.0f : std::abs(2.0f * elapsed / duration - 1.0f);
    veil->setOpacity(toByte(255.0f * (1.0f - fromMiddle)));
}

void FadeTransition::draw(Renderer& renderer, const Mat4& transform) {
    Scene* shown = elapsed < duration / 2.0f ? outgoing : incoming;
    if (shown) shown->visit(renderer, transform);
}

}
