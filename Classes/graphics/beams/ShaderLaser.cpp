/*
 * Builds a beam from four stretched sprites, an outer and an inner layer of two halves each, all
 * drawn by the same shader. ShaderLaser passes both ends to the halves, which turn them into
 * position, rotation and horizontal scale. Each half sends its state to its own material every
 * update, so a changed field shows from the next update on.
 */
#include "graphics/beams/ShaderLaser.h"

#include "graphics/ShaderSprites.h"

using namespace engine;

namespace {
// The settings of one pair of halves: thickness becomes their vertical scale, and glow, light and
// noiseScale go to the shader.
struct BeamLayer {
    Blend blend;
    float thickness;
    float glow;
    float light;
    float noiseScale;
};

constexpr BeamLayer k_outer{k_blendPremultiplied, 1.3f, 1.6f, 0.0f, 2.2f};
constexpr BeamLayer k_inner{{GL_ONE, GL_ONE}, 0.4f, 2.5f, 0.5f, 1.5f};

Texture* repeating(const std::string& name) {
    return getRepeatingTexture("effects/laserRes/" + name);
}
}

ShaderHalfLaser::ShaderHalfLaser() : Sprite(repeating("light2.png")) {
    Material* look = Material::create(programs::get("laser", "Shaders/laser.fsh"));
    Texture* noise = repeating("noise.png");
    look->set("u_maskTex", repeating("mask.png"));
    look->set("u_maskTex2", repeating("mask2.png"));
    look->set("u_noiseTex", noise);
    look->set("u_noiseTex2", repeating("noise2.png"));
    look->set("u_noiseSize", noise->getContentSize().toVec2());
    look->set("u_LUPos", Vec2{});
    setMaterial(look);
    // Fills the uniforms at once, so that a half drawn before its first update already has them.
    updateUniforms();
    scheduleUpdate();
}

void ShaderHalfLaser::setStart(Vec2 point) {
    start = point;
    updateStartAndEnd();
}

void ShaderHalfLaser::setEnd(Vec2 point) {
    end = point;
    updateStartAndEnd();
}

void ShaderHalfLaser::update(float /*dt*/) {
    updateUniforms();
}

// Runs after either end changes, using the other as it stands, so the span is right once both are
// set. Only the horizontal scale follows the length, as the vertical one holds the layer's
// thickness: a picture 100 wide with ends 250 apart is scaled by 2.5.
void ShaderHalfLaser::updateStartAndEnd() {
    const Vec2 span = end - start;
    setPosition((start + end) / 2.0f);
    // The rotation runs against the angle: a span straight up has the angle 90 and gives 270, one
    // straight down has -90 and gives 90.
    setRotation((span.y > 0.0f ? 360.0f : 0.0f) - toDegrees(span.angle()));
    setScaleX(span.length() / getContentSize().width);
}

void ShaderHalfLaser::updateUniforms() {
    const Vec2 stretch{getScaleX(), getScaleY()};
    Material* look = getMaterial();
    look->set("u_spriteSize", getContentSize().at(stretch));
    look->set("u_scale", stretch);
    look->set("u_highlight", highlight);
    look->set("u_PorN", PorN);
    look->set("u_kLightColor", kLightColor);
    look->set("u_kGlowColor", kGlowColor);
    look->set("u_noiseScale", noiseScale);
}

ShaderLaser::ShaderLaser() {
    for (const BeamLayer& layer : {k_outer, k_inner}) {
        for (const float side : {1.0f, -1.0f}) {
            auto* half = make<ShaderHalfLaser>();
            half->setPorN(side);
            half->setBlend(layer.blend);
            half->setScaleY(layer.thickness);
            // The half's constructor has already sent the default values, so these reach the
            // shader with its next update.
            half->kGlowColor = layer.glow;
            half->kLightColor = layer.light;
            half->noiseScale = layer.noiseScale;
            addChild(half);
            halves.emplace_back(half);
        }
    }
}

void ShaderLaser::setStart(Vec2 point) {
    for (ShaderHalfLaser* half : halves) half->setStart(point);
}

void ShaderLaser::setEnd(Vec2 point) {
    for (ShaderHalfLaser* half : halves) half->setEnd(point);
}
