/*
 * Queues the nodes as custom commands, so that their GL calls run when the renderer reaches them,
 * not while the tree is visited.
 */
#include "graphics/RenderCommandNodes.h"

#include "engine/render/Renderer.h"

void RenderCommandNode::draw(engine::Renderer& renderer, const engine::Mat4& transform) {
    renderer.addCustom(*this, transform);
}

void BlendNode::onDraw(const engine::Mat4&) {
    engine::gl::setBlend(blend);
}

void FilterNode::onDraw(const engine::Mat4&) {
    texture->setFilter(filter);
}

void ClearAlphaNode::onDraw(const engine::Mat4&) {
    glClearColor(1.0f, 1.0f, 1.0f, alpha);
    // A clear obeys the colour mask, so the colours stay. Afterwards all four channels are open,
    // even if a ColorMaskNode had closed some.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void ColorMaskNode::onDraw(const engine::Mat4&) {
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
}

void DepthTestingNode::onDraw(const engine::Mat4&) {
    if (!enabled) return glDisable(GL_DEPTH_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(function);
}
