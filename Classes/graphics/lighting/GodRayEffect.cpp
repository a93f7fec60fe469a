/*
 * Turns a flare, masked by a scene, into rays of light in two ways. `GodRayEffect` chains three
 * targets of an eighth of the window's size: the first holds the masked flare, and each of the
 * others blurs the one before it. They must therefore be drawn in the order in which they are
 * added. `GodRayRTT` does the blur in one shader on its own sprite, at half the window's size.
 */
#include "graphics/lighting/GodRayEffect.h"

#include <algorithm>

#include "engine/scene/Stage.h"

using engine::Material;
using engine::RenderTexture;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr float k_reduction = 8.0f;
constexpr float k_singlePassReduction = 2.0f;
constexpr engine::Blend k_blendSum{GL_ONE, GL_ONE};

constexpr std::pair<const char*, float> k_singlePassTuning[] = {
    {"exposure", 0.25f}, {"decay", 0.97f}, {"density", 0.5f}, {"weight", 0.5f}};

void coverWindow(RenderTexture& target) {
    target.setKeepProjection(true);
    target.setAutoDraw(true);
    target.setClearColor(engine::Color4F{0.0f, 0.0f, 0.0f, 1.0f});
    target.getTexture()->setFilter(engine::Filter::Linear);
}

Sprite* spriteOf(const RenderTexture& source) {
    Sprite* sprite = Sprite::create(source.getTexture());
    // OpenGL keeps a rendered picture's bottom row first, so it would otherwise appear upside
    // down.
    sprite->setFlippedY(true);
    return sprite;
}

void addMaskedFlare(engine::Node& target, const RenderTexture& scene, Vec2 lightPosition, float scale) {
    Sprite* flare = Sprite::create("flare.png");
    const engine::Size visible = engine::stage().getVisibleSize();
    const engine::Size size = flare->getContentSize();
    flare->setBlend(engine::k_blendOff);
    // The larger ratio makes the flare cover the view: for 800 by 480 and a flare of 400 by 400 it
    // is 2, where 1.2 would leave the sides empty.
    flare->setScale(scale * std::max(visible.height / size.height, visible.width / size.width));
    flare->setFlippedY(true);
    // Puts the flare's middle on the light without moving its node. A light at (0.25, 0.5) gives
    // the anchor (0.75, 0.5), so the flare's middle lies a quarter of its width to the left of the
    // origin.
    flare->setAnchorPoint(Vec2{1.0f, 1.0f} - lightPosition);
    target.addChild(flare);

    // Added after the flare, as it has to be drawn over it.
    Sprite* mask = spriteOf(scene);
    mask->setMaterial(Material::shared(engine::programs::get("BlackMaskProgram", "mask.fs")));
    target.addChild(mask);
}

}

GodRayEffect::GodRayEffect(engine::Size window, engine::PixelFormat format, RenderTexture* scene, Vec2 lightPosition,
                           float flareScale) {
    for (auto& target : targets) {
        target = RenderTexture::create(window / k_reduction, format);
        coverWindow(*target);
        target->getSprite()->setVisible(false);
        addChild(target);
    }
    addMaskedFlare(*targets[0], *scene, lightPosition, flareScale);
    getResult()->getSprite()->setBlend(engine::k_blendOff);

    // Each of the two blurs is the sum of two passes.
    for (std::size_t i = 0; i < passes.size(); ++i) {
        const std::string name = "godrayMobile" + std::to_string(i);
        // Passes 0 and 1 read target 0 and draw into target 1; passes 2 and 3 read target 1 and
        // draw into target 2.
        passes[i] = spriteOf(*targets[i / 2]);
        // The first pass of a pair overwrites the target and the second adds to it, so their order
        // matters.
        passes[i]->setBlend(i % 2 == 0 ? engine::k_blendOff : k_blendSum);
        passes[i]->setMaterial(Material::create(engine::programs::get(name, "godrayMobile.frag", name + ".vert")));
        targets[i / 2 + 1]->addChild(passes[i]);
        targets[i / 2 + 1]->setScale(k_reduction);
    }
    setLightPosition(lightPosition);
}

void GodRayEffect::setLightPosition(Vec2 position) {
    // Each pass has a material of its own, so the position has to be set in all four.
    for (Sprite* pass : passes) pass->getMaterial()->set("u_lightPositionOnScreen", position);
}

GodRayRTT::GodRayRTT(engine::Size window, engine::PixelFormat format, RenderTexture* scene)
    : RenderTexture(window / k_singlePassReduction, format) {
    coverWindow(*this);
    setScale(k_singlePassReduction);
    auto* content = engine::Node::create();
    // Cancels this node's own scale, 2 times 0.5, so that flare and mask keep the window's
    // measure.
    content->setScale(1.0f / k_singlePassReduction);
    addMaskedFlare(*content, *scene, engine::k_anchorCenter, 1.0f);
    addChild(content);

    Material* rays = Material::create(engine::programs::get("GodRayProgram", "godray.fs"));
    for (const auto& [uniform, value] : k_singlePassTuning) rays->set(uniform, value);
    // The point that the flare was centred on above.
    rays->set("lightPositionOnScreen", engine::k_anchorCenter);
    getSprite()->setMaterial(rays);
}
