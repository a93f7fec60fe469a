/*
 * Renders its children to a texture and shows that through a pencil shader. The children are
 * redrawn continuously, but the stroke uniforms change only when the timer in update runs out,
 * which gives the sketch its jerky, hand-made look.
 */
#include "graphics/effects/HandDrawnRTT.h"

#include "engine/base/Random.h"
#include "graphics/ShaderSprites.h"

using namespace engine;

namespace {
constexpr float k_redrawSeconds = 0.1f;
constexpr float k_maxStrokeShrink = 4.0f;
}

HandDrawnRTT::HandDrawnRTT(Size size, PixelFormat format)
    : RenderTexture(size, format),
      strokeTexture(getRepeatingTexture("pencil.png")),
      noiseTexture(getRepeatingTexture("strokeNoise.png")),
      material(Material::create(programs::get("HandDrawnRTTProgram", "HandDrawnRTT.frag", "HandDrawnRTT.vert"))) {
    strokeTexture->setFilter(Filter::Nearest);
    material->set("u_strokeTex", strokeTexture);
    material->set("u_NoiseTexture", noiseTexture);
    material->set("u_strokeOffset", Vec2{});
    material->set("u_time", Vec2{});
    // Gives the shader a tile ratio for the first frames, before the timer has run out once.
    retileStrokes();

    getSprite()->setMaterial(material);
    setClearColor(Color4F{});
    setAutoDraw(true);
    scheduleUpdate();
}

HandDrawnRTT::~HandDrawnRTT() {
    textures::remove(strokeTexture);
    textures::remove(noiseTexture);
}

void HandDrawnRTT::update(float dt) {
    totalTime += dt;
    redrawTimer += dt;
    if (redrawTimer <= k_redrawSeconds) return;
    redrawTimer = 0.0f;
    retileStrokes();
    material->set("u_strokeOffset", Vec2{random::fraction(), random::fraction()});
    material->set("u_time", Vec2{totalTime, totalTime / 2.0f});
}

void HandDrawnRTT::retileStrokes() {
    const Size half = getTexture()->getPixelSize() / 2.0f;
    const Size stroke = strokeTexture->getPixelSize();
    // Each axis draws its own factor. A target 1024 wide with a stroke texture 256 wide gives 512
    // / 256 = 2, so between 2 and 8.
    material->set("u_tileRatio", Vec2{half.width / stroke.width * random::range(1.0f, k_maxStrokeShrink),
                                      half.height / stroke.height * random::range(1.0f, k_maxStrokeShrink)});
}
