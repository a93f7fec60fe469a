/*
 * Keeps one sprite for each clip body of the particle manager, paired by index. Each update shows
 * the sprites whose body is enabled and moves them all onto their bodies.
 */
#include "views/BulletClipsRenderer.h"

namespace {
constexpr float k_scale = 0.5f;
constexpr int k_z = 1;
}

namespace Components {

BulletClipsRenderer::BulletClipsRenderer(ParticleManagerObject* particles)
    : RenderComponent(particles), particles(particles) {
    for (auto& sprite : sprites) {
        sprite = addToLevel(createPixelSprite("bulletClip.png", k_scale), k_z);
        // Hidden until an update has read whether its body is enabled.
        sprite->setVisible(false);
    }
}

void BulletClipsRenderer::update(float /*dt*/) {
    setVisible(true);
    for (size_t i = 0; i < sprites.size(); ++i) placeOnBody(sprites[i], particles->clipBodies[i]);
}

void BulletClipsRenderer::setVisible(bool visible) {
    for (size_t i = 0; i < sprites.size(); ++i) {
        sprites[i]->setVisible(visible && particles->clipBodies[i]->IsEnabled());
    }
}

}
