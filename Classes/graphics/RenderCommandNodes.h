#pragma once

#include <array>

#include "engine/render/Gl.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

/// Base of the nodes that make GL calls of their own at their place in the drawing order.
class RenderCommandNode : public engine::Node {
public:
    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;
};

/// Sets the blend function.
class BlendNode : public RenderCommandNode {
public:
    static BlendNode* create(engine::Blend blend) { return engine::make<BlendNode>(blend); }
    explicit BlendNode(engine::Blend function) : blend(function) {}
    void onDraw(const engine::Mat4&) override;

private:
    engine::Blend blend;
};

/// Sets how a picture is filtered from here on in the drawing order.
class FilterNode : public RenderCommandNode {
public:
    static FilterNode* create(engine::Texture* texture, engine::Filter filter) {
        return engine::make<FilterNode>(texture, filter);
    }
    FilterNode(engine::Texture* picture, engine::Filter mode) : texture(picture), filter(mode) {}
    void onDraw(const engine::Mat4&) override;

private:
    engine::Ref<engine::Texture> texture;
    engine::Filter filter;
};

/// Sets the alpha of all that has been drawn so far, and leaves its colours.
class ClearAlphaNode : public RenderCommandNode {
public:
    static constexpr int k_tag = 200;

    static ClearAlphaNode* create(float alpha) { return engine::make<ClearAlphaNode>(alpha); }
    explicit ClearAlphaNode(float value) : alpha(value) { setTag(k_tag); }
    void onDraw(const engine::Mat4&) override;

private:
    float alpha;
};

/// Chooses the channels that later drawing writes.
class ColorMaskNode : public RenderCommandNode {
public:
    static ColorMaskNode* create(bool red, bool green, bool blue, bool alpha) {
        return engine::make<ColorMaskNode>(std::array{red, green, blue, alpha});
    }
    explicit ColorMaskNode(std::array<bool, 4> channels) : mask(channels) {}
    void onDraw(const engine::Mat4&) override;

private:
    std::array<bool, 4> mask;
};

/// Switches the depth test.
class DepthTestingNode : public RenderCommandNode {
public:
    static DepthTestingNode* create(bool enabled, GLenum function) {
        return engine::make<DepthTestingNode>(enabled, function);
    }
    DepthTestingNode(bool on, GLenum depthFunction) : enabled(on), function(depthFunction) {}
    void onDraw(const engine::Mat4&) override;

private:
    bool enabled;
    GLenum function;
};
