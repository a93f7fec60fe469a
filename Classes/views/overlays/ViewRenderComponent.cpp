/*
 * Draws a see-through cone for what the owner's eyes cover. The component builds the node from the
 * owner's ViewComponent and recolours it as messages arrive; the node queues itself in draw and
 * issues its GL calls later, in onDraw. The eyes are held weakly and may go in between, so both
 * check them.
 */
#include "views/overlays/ViewRenderComponent.h"

#include "core/GameObject.h"
#include "core/GraphicsManager.h"
#include "core/ViewComponent.h"
#include "graphics/GLESRenderer.h"

namespace {
constexpr float k_opacity = 0.5f;
constexpr engine::Color4F k_calmColor{0.25f, 1.0f, 0.25f, k_opacity};
constexpr engine::Color4F k_alertColor{1.0f, 0.5f, 0.1f, k_opacity};
constexpr engine::Color4F k_alarmColor{1.0f, 0.25f, 0.25f, k_opacity};
constexpr int k_segments = 16;
constexpr int k_behindObjects = -1;
}

namespace Components {

ViewRenderNode::ViewRenderNode(ViewComponent* eyes) : coneColor(k_calmColor), view(eyes) {}

void ViewRenderNode::draw(engine::Renderer& renderer, const engine::Mat4& transform) {
    if (view) renderer.addCustom(*this, transform);
}

void ViewRenderNode::onDraw(const engine::Mat4& transform) {
    GLESRenderer* shapes = GraphicsManager::getInstance()->getDebugRenderer();
    if (!view || !shapes) return;
    const GameObject* watcher = view->owner;
    // A flipped watcher looks the other way, half a turn on. The amplitude is half the opening:
    // angle 0, flipped, with amplitude 0.5 spans pi - 0.5 to pi + 0.5.
    const float direction = watcher->getWorldAngle() + (watcher->flipped ? b2_pi : 0.0f);
    // The same colour at zero alpha, so only the opacity fades towards the rim.
    const engine::Color4F rimColor{coneColor.r, coneColor.g, coneColor.b, 0.0f};

    engine::gl::setBlend(engine::k_blendStraightAlpha);
    // The scene's alpha says what is solid, and a cone is not.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    shapes->prepareToRender(transform, nullptr, false);
    shapes->DrawSolidSemicircleEfficient(watcher->getWorldPos(), view->viewDistance, coneColor, rimColor, k_segments,
                                         direction - view->amplitude, direction + view->amplitude);
    // Must come before the mask is restored, so that shapes still waiting are drawn without
    // writing alpha.
    shapes->flush();
    // The mask is global GL state, and later drawing would otherwise leave the scene's alpha
    // unwritten.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

ViewRenderComponent::ViewRenderComponent(GameObject* owner)
    : RenderComponent(owner),
      node(addToLevel(engine::make<ViewRenderNode>(owner->getComponent<ViewComponent>()), k_behindObjects)) {}

void ViewRenderComponent::receiveMessage(int id, const MessageArgs& args) {
    RenderComponent::receiveMessage(id, args);
    if (!enabled) return;
    if (id == MESSAGE_RESUME_PATROL || id == MESSAGE_CALM_DOWN) node->coneColor = k_calmColor;
    if (id == MESSAGE_ALERT || id == MESSAGE_VIGILE) node->coneColor = k_alertColor;
    if (id == MESSAGE_ALARM) node->coneColor = k_alarmColor;
}

}
