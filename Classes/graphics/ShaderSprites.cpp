/*
 * Prepares sprites whose shaders sample the scene, the light map or repeating patterns. A scene
 * material carries the figures that relate the window to its visible part, and a reflection
 * material adds the waves. The pool goes through the level's transform both to be drawn and to
 * report what it covers, and its mirror line is worked out anew at each draw, as the camera may
 * have moved.
 */
#include "graphics/ShaderSprites.h"

#include "core/GraphicsManager.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace {
constexpr float k_reflectionSaturation = 1.8f;
// Scales the light by the alpha already drawn: 0 adds nothing, 1 adds it in full.
constexpr Blend k_blendOntoSolids{GL_DST_ALPHA, GL_ONE};  // the scene is transparent where it shows its backdrop
}  // namespace

Mat4 getLevelToScreenTransform() {
    const Node* tiles = GraphicsManager::getInstance()->getTilesNode();
    return tiles ? translation(stage().getVisibleOrigin()) * tiles->getNodeToWorldTransform() : k_identity;
}

Texture* getRepeatingTexture(const std::string& file) {
    Texture* texture = textures::get(file);
    texture->setWrap(Wrap::Repeat);
    return texture;
}

Material* createSceneMaterial(Program* program) {
    const Size window = stage().getWindowSize();
    const auto [origin, visible] = stage().getVisibleRect();
    Material* material = Material::create(program);
    material->set("u_windowSize", window.toVec2());
    // A window fraction times the ratio plus the offset is a fraction of the visible part: a
    // window of 480 with 400 visible from x = 40 gives 1.2 and -0.1, so 40 / 480 comes to 0.
    material->set("u_ratio", Vec2{window.width / visible.width, window.height / visible.height});
    material->set("u_offset", Vec2{-origin.x / visible.width, -origin.y / visible.height});
    if (const RenderTexture* lightMap = GraphicsManager::getInstance()->getShadowRenderTexture()) {
        material->set("u_shadowTexture", lightMap->getTexture());
    }
    return material;
}

Material* createReflectionMaterial(Program* program) {
    Material* material = createSceneMaterial(program);
    material->set("u_wave1", getRepeatingTexture("18.jpg"));
    material->set("u_wave2", getRepeatingTexture("ripples.png"));
    material->set("u_saturateValue", k_reflectionSaturation);
    return material;
}

void setReflectionLine(Material& material, float levelY) {
    const Rect visible = stage().getVisibleRect();
    // A line at screen height 220, with 400 visible from 20 upwards, gives 0.5.
    const float screenY = transformPoint(getLevelToScreenTransform(), {0.0f, levelY}).y;
    material.set("u_reflectionY", (screenY - visible.minY()) / visible.size.height);
}

WaterReflectionEffect::WaterReflectionEffect(Texture* scene, Size size) : InLevelSpace(scene) {
    setTextureRect({{}, size});
    setMaterial(createReflectionMaterial(
        programs::get("waterReflection", "waterReflectionShader.fsh", "waterReflectionShader.vsh")));
    getMaterial()->set("u_textureSize", scene->getContentSize().toVec2());
    setBlend(k_blendOff);  // it is opaque
}

void WaterReflectionEffect::draw(Renderer& renderer, const Mat4& transform) {
    // The box is in level points, because visit puts the level's transform in place of the
    // parent's; its top edge is the water line.
    setReflectionLine(*getMaterial(), getBoundingBox().maxY());
    Sprite::draw(renderer, transform);
}

std::optional<Rect> WaterReflectionEffect::getCoveredRect() const {
    // This must match the transform that visit passes on, or the picture would be left out where
    // the pool does not paint.
    return uprightImage(getLevelToScreenTransform() * getNodeToParentTransform(), {{}, getContentSize()});
}

CausticEffectNode::CausticEffectNode() : Sprite(getRepeatingTexture("textures/effects/caustics/Caustics.jpg")) {
    setMaterial(Material::create(programs::get("caustics2", "caustics2.fs", "caustics2.vs")));
    getMaterial()->set("u_maskTexture", textures::get("textures/effects/caustics/causticAlpha.png"));
    setBlend(k_blendOntoSolids);
}

void CausticEffectNode::cover(const Rect& area) {
    setScale(area.size.width / getContentSize().width, area.size.height / getContentSize().height);
    setPosition(area.center());
    // The scale alone would stretch the pattern with the sprite, so the shader is told the real
    // size.
    getMaterial()->set("u_size", area.size.toVec2());
}

WavesSprite* WavesSprite::createWithSpriteFrameName(const std::string& name, Texture* background) {
    return createWithSpriteFrame(frames::get(name), background);
}

WavesSprite* WavesSprite::createWithSpriteFrame(SpriteFrame* mask, Texture* background) {
    return mask ? make<WavesSprite>(mask, background) : nullptr;
}

WavesSprite::WavesSprite(SpriteFrame* mask, Texture* background) : Sprite(mask) {
    // Red runs to the right and green downwards, which tells the shader where in the sprite it is.
    setCornerColors({Color4{0, 255, 255}, Color4{255, 255, 255}, Color4{0, 0, 255}, Color4{255, 0, 255}});
    setMaterial(createSceneMaterial(programs::get("WavesProgram", "waves.fsh", "waves.vsh")));
    getMaterial()->set("u_bkgText", background);
}
