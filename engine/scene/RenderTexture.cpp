/*
 * Owns a framebuffer whose colour goes into a texture, and shows that texture through a sprite
 * child. Drawing into it is a renderer pass opened by begin() and closed by end(), and nodes
 * visited in between belong to that pass. With automatic drawing on, a visit does this for the
 * children and then draws the sprite outside the pass.
 */
#include "engine/scene/RenderTexture.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {
int toPixels(float points) {
    constexpr float k_rounding = 0.01f;  // 480 points at 2.1333333 are 1024 pixels, not 1023
    return std::max(1, static_cast<int>(points * contentScale() + k_rounding));
}
}

// Whole points, but at least one: 100.7 by 0.4 becomes 100 by 1.
RenderTexture::RenderTexture(Size size, PixelFormat format)
    : pointSize{std::max(1.0f, std::floor(size.width)), std::max(1.0f, std::floor(size.height))} {
    texture = make<Texture>(toPixels(pointSize.width), toPixels(pointSize.height), format);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->getHandle(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) logError("Cannot draw into a texture");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    sprite = Sprite::create(texture);
    sprite->setContentSize(pointSize);
    // The texture's rows are upside down, so the sprite turns them back.
    sprite->setFlippedY(true);
    addChild(sprite);
}

RenderTexture::~RenderTexture() {
    glDeleteFramebuffers(1, &framebuffer);
    // GL ignores the name 0, so this also holds when no depth buffer was added.
    glDeleteRenderbuffers(1, &depthBuffer);
}

void RenderTexture::addDepthBuffer() {
    if (depthBuffer) return;
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, texture->getPixelsWide(), texture->getPixelsHigh());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) logError("Cannot add depth to a texture");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTexture::begin(std::optional<Color4F> clearTo) {
    // The view is the area in points that is mapped onto all of the texture's pixels: normally the
    // texture's own size, otherwise the window's.
    const Rect view{{}, keepProjection ? stage().getWindowSize() : pointSize};
    renderer().beginPass(
        {framebuffer, {texture->getPixelsWide(), texture->getPixelsHigh()}, view, clearTo, depthBuffer != 0});
}

void RenderTexture::end() {
    renderer().endPass();
}

void RenderTexture::drawNode(Node& node) {
    node.visit(renderer(), k_identity);
}

Image RenderTexture::readPixels() const {
    return Image::readFramebuffer(framebuffer, texture->getPixelsWide(), texture->getPixelsHigh());
}

void RenderTexture::visit(Renderer& renderer, const Mat4& parentTransform) {
    if (!isVisible()) return;
    const Mat4 transform = parentTransform * getNodeToParentTransform();
    if (autoDraw) {
        // The sprite is a child too, but must not be drawn into its own texture.
        const bool spriteShown = sprite->isVisible();
        // Hiding it makes the sprite's own visit do nothing while the children are drawn; its
        // former state comes back after the pass, so a sprite hidden by the caller stays hidden.
        sprite->setVisible(false);
        begin(clearColor);
        visitContent(renderer, transform);
        end();
        sprite->setVisible(spriteShown);
    }
    sprite->visit(renderer, transform);
}

}
