/*
 * Draws a beam as two additive quads with an optional flare at each end, and keeps a light and a
 * hum in step with it. The owner places the beam with drawLaser and switches picture, light and
 * sound together with setActive. The renderer hangs on the main sprite, keeps the ends in level
 * pixels and converts them to the screen only while drawing. Its random flicker is picked in
 * update and merely read in draw.
 */
#include "graphics/beams/LaserEffect.h"

#include <algorithm>

#include "core/GameObjectManager.h"
#include "core/GraphicsManager.h"
#include "core/Units.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/scene/Specimens.h"
#include "engine/scene/Stage.h"
#include "graphics/ShaderSprites.h"
#include "world/lights/LightGameObject.h"

using namespace engine;

namespace {
constexpr const char* k_hum = "laser.mp3";
constexpr int k_z = 3;
constexpr float k_minBeamOpacity = 0.8f;
constexpr float k_minStartFlare = 0.5f;  // of a full flare
constexpr float k_maxStartFlare = 1.0f;
constexpr float k_minEndFlare = 1.0f;
constexpr float k_maxEndFlare = 1.5f;
constexpr float k_fullTurn = 360.0f;  // degrees
// At this thickness a flare of size 1 has the scale contentScale(); a beam half as thick gets
// flares half as large.
constexpr float k_thicknessOfFullFlare = 30.0f;
constexpr float k_lightSizePerMetre = 0.25f;
constexpr float k_maxLightSize = 12.0f;  // a beam into the void must not light the whole level
}

LaserRenderer::LaserRenderer()
    : beamTexture(textures::get("gameObjects/laser/middle.png")),
      overlayTexture(textures::get("gameObjects/laser/middleOverlay.png")),
      flare(Sprite::createWithFrame("magic2.png")) {
    flare->setBlend({GL_ONE, GL_ONE});
    // Drawn only while the beam fires.
    specimens::add(beamTexture, k_blendAdditive);
    specimens::add(overlayTexture, k_blendAdditive);
    specimens::add(flare->getTexture(), flare->getBlend());
    scheduleUpdate();
}

// Chosen once a frame, so that drawing changes nothing and a picture taken between two frames leaves the run as it was.
void LaserRenderer::update(float) {
    // A hidden beam keeps its last flicker and uses up no random numbers.
    if (!isVisible()) return;
    flicker = {.beamOpacity = random::range(k_minBeamOpacity, 1.0f),
               .start = {random::range(k_minStartFlare, k_maxStartFlare), random::range(0.0f, k_fullTurn)},
               .end = {random::range(k_minEndFlare, k_maxEndFlare), random::range(0.0f, k_fullTurn)}};
}

void LaserRenderer::setBeam(Vec2 start, Vec2 end, float halfWidth, Color4F color) {
    from = start;
    to = end;
    thickness = halfWidth;
    beamColor = color;
}

Quad LaserRenderer::beamQuad(Color4F color) const {
    // Reaches from the beam's axis to its edge, so the quad is twice the thickness wide: a level
    // beam at height 0 with thickness 5 has its corners at -5 and 5.
    const Vec2 side = (to - from).normalized().perpendicular() * thickness;
    const Color4 tint = color.toBytes();
    return {{{from - side, {0, 0}, tint},
             {from + side, {1, 0}, tint},
             {to - side, {0, 1}, tint},
             {to + side, {1, 1}, tint}}};
}

void LaserRenderer::draw(Renderer& renderer, const Mat4& /*transform*/) {
    const Mat4 levelToScreen = getLevelToScreenTransform();
    // Overwrites whatever alpha setBeam was given, so only the red, green and blue of the beam's
    // colour count.
    beamColor.a = flicker.beamOpacity;
    renderer.addQuad({.texture = beamTexture, .blend = k_blendAdditive}, beamQuad(beamColor), levelToScreen);
    // The overlay takes the default tint, so neither the beam's colour nor the flicker changes it.
    renderer.addQuad({.texture = overlayTexture, .blend = k_blendAdditive}, beamQuad({}), levelToScreen);
    if (!flaresShown) return;
    drawFlare(renderer, levelToScreen, from, flicker.start);
    drawFlare(renderer, levelToScreen, to, flicker.end);
}

// One sprite serves both ends, so it is placed and visited before the next call moves it. The
// point is already in screen space, hence the identity transform. A size of 1.5 at thickness 20
// gives 1.5 * 20 / 30 = 1 times contentScale().
void LaserRenderer::drawFlare(Renderer& renderer, const Mat4& levelToScreen, Vec2 point, Flare look) {
    flare->setPosition(transformPoint(levelToScreen, point));
    flare->setScale(look.size * thickness / k_thicknessOfFullFlare * contentScale());
    flare->setRotation(look.rotation);
    flare->visit(renderer, k_identity);
}

LaserEffect::LaserEffect()
    : renderer(LaserRenderer::create()),
      light(GameObjectManager::getInstance()->createObject<LightGameObject>(std::string("PointLight"), b2Vec2_zero)),
      hum(k_hum) {
    audio::preloadEffect(k_hum);
    if (Node* screen = GraphicsManager::getInstance()->getMainSprite()) screen->addChild(renderer, k_z);
    // The light is held weakly, so each use first checks that it still exists.
    if (light) {
        light->setType(LightTypePulse, false);
        light->minBrightness = 0.5f;
        light->maxBrightness = 1.0f;
        light->frequency = 0.25f;
    }
    setActive(false);
}

LaserEffect::~LaserEffect() {
    if (light) light->destroyInTheNextTick = true;
}

// isActive reads nothing but the renderer's visibility, so the three parts must be switched
// together here.
void LaserEffect::setActive(bool on) {
    renderer->setVisible(on);
    hum.setPlaying(on);
    if (light) light->setEnable(on);
}

void LaserEffect::drawLaser(const b2Vec2& from, const b2Vec2& to, float thickness, float red, float green, float blue,
                            bool flares) {
    renderer->setBeam(toPixels(from), toPixels(to), thickness, {red, green, blue});
    renderer->showFlares(flares);
    if (!light) return;
    light->setLocalPos(0.5f * (from + to), true);
    // The size grows by a quarter per metre: a beam of 20 m gives 5, and from 48 m on it stays at
    // 12.
    light->resize(std::min(k_lightSizePerMetre * b2Distance(from, to), k_maxLightSize));
    // The current brightness is handed back unchanged, so that only the colour is new.
    light->setColor(red, green, blue, light->brightness);
}
