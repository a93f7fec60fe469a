/*
 * Draws water and lava as stacked strips whose edges follow simulated waves. integrate steps the
 * waves, and draw then finds out whether the fluid is on screen, lets the subclass set its shader
 * values through customDraw, and builds and submits the strips from the bottom up. The onScreen
 * flag set by draw decides whether ambient splashes and bubbles are made. Caustics, smoke and
 * bubbles hang on a separate node inside the level.
 */
#include "views/fluids/FluidNode.h"

#include <algorithm>
#include <cmath>

#include "core/Units.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "graphics/effects/FlipBook.h"
#include "graphics/noise/NoiseVolume.h"
#include "world/fluids/Fluid.h"

using engine::Mat4;
using engine::Rect;
using engine::Vec2;
namespace act = engine::act;

namespace {
constexpr float k_columnsPerMetre = 2.0f;
// A column takes two vertices, so 32768 columns number them 0 to 65535.
constexpr float k_maxColumns = 32768.0f;  // what 16-bit indices reach
constexpr float k_bandHeight = 16.0f;     // points between two layers of waves
constexpr float k_ambientSplash = 0.75f;

constexpr int k_body = 0;
constexpr int k_band = 1;
constexpr float k_causticsRise = 0.95f;  // of the water's depth

constexpr double k_lavaSpeed = 0.05;  // passes through the noise a second
constexpr float k_noiseScale = 200.0f;
constexpr float k_widthPerSmoke = 128.0f;  // points
constexpr int k_framesPerBubble = 20;      // on average
const FlipBook k_bubble{"lavaBubble", "bubble", 0, 4, 0.15f};
constexpr float k_bubbleScatter = 2.0f;  // points up and down
}  // namespace

namespace Components {

// The vertices are sized from the layers, so the layers must stay declared ahead of them.
FluidNode::FluidNode(const Fluid* shown, int layerCount)
    : strips(layerCount),
      dressing(addToLevel(engine::Node::create())),
      fluid(shown),
      layers(layerCount, HeightField(static_cast<int>(std::min(shown->size.x * k_columnsPerMetre, k_maxColumns)))),
      vertices(2 * layers.front().getHeights().size()) {
    // Two triangles join a column to the next, sharing corners 1 and 2. Three columns have 6
    // vertices, so first takes 0 and 2, which makes 12 indices.
    for (std::size_t first = 0; first + 2 < vertices.size(); first += 2) {
        for (int corner : {0, 1, 2, 1, 2, 3}) indices.push_back(static_cast<GLushort>(first + corner));
    }
}

void FluidNode::setStrip(int layer, engine::Material* material, const engine::Texture* texture) {
    // The material is also kept beside the paint, so that customDraw can reach it.
    strips[layer] = {{texture, material, engine::k_blendOff}, material};
}

Rect FluidNode::getBounds() const {
    // The fluid's position is its centre: at (10, 5) with size (4, 2) the rectangle starts at (8,
    // 4), in metres before conversion.
    return {toPixels(fluid->getWorldPos() - 0.5f * fluid->size), {toPixels(fluid->size.x), toPixels(fluid->size.y)}};
}

void FluidNode::setVisible(bool value) {
    Node::setVisible(value);
    // The dressing is a node of its own in the level, so it has to be hidden separately.
    dressing->setVisible(value);
}

void FluidNode::integrate() {
    // The waves move on even off screen; only the random stir stops.
    for (HeightField& layer : layers) layer.integrate();
    if (isVisible() && onScreen) makeAmbientSplashes();
}

// The wave layer takes a fraction of the width: x = 200 in a fluid from 100 to 500 gives 0.25. The
// lower limit of 1 on the width avoids a division by zero. With a single layer both choices are
// the same one.
void FluidNode::makeSplash(float x, float speed, bool secondLayer) {
    const Rect bounds = getBounds();
    (secondLayer ? layers.back() : layers.front())
        .makeSplash((x - bounds.minX()) / std::max(bounds.size.width, 1.0f), speed);
}

bool FluidNode::checkVisibility(const Rect& bounds, const Rect& view, const Mat4& transform) const {
    Rect withCrests = bounds;
    // The topmost layer is enough here, because surfaceAt lets no lower layer rise above it.
    withCrests.size.height += std::max(std::ranges::max(layers.back().getHeights()), 0.0f);
    return engine::transformRect(transform, withCrests).intersects(view);
}

void FluidNode::draw(engine::Renderer& renderer, const Mat4& transform) {
    const Rect bounds = getBounds();
    // A draw of the whole level, ahead of showing it, says nothing of what is on screen.
    const bool seen = renderer.isCulling();
    if (seen) onScreen = checkVisibility(bounds, renderer.getView(), transform);
    // A draw without culling goes on to the strips and leaves onScreen unchanged.
    if (seen && !onScreen) return;

    // The shader values must be set before the strips are submitted.
    customDraw(bounds);
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        // All layers share one vertex buffer, so a strip is submitted before the next overwrites
        // it.
        buildStrip(bounds, layer);
        renderer.addTriangles(strips[layer].paint, vertices, indices, transform);
    }
}

void FluidNode::makeAmbientSplashes() {
    for (HeightField& layer : layers) {
        const float place = engine::random::fraction();
        layer.makeSplash(place, engine::random::range(-k_ambientSplash, k_ambientSplash));
    }
}

std::optional<Rect> FluidNode::getCoveredRect() const {
    Rect below = getBounds();
    // A fluid 100 points deep with its lowest trough at -12 covers 88. Crests add nothing, and the
    // height stops at zero.
    below.size.height =
        std::max(below.size.height + std::min(std::ranges::min(layers.back().getHeights()), 0.0f), 0.0f);
    return uprightImage(getLevelToScreenTransform() * getNodeToParentTransform(), below);
}

// A trough in the topmost waves cuts through the layers below, down to the bottom at most.
float FluidNode::surfaceAt(const Rect& bounds, std::size_t layer, std::size_t column) const {
    // With two layers the lower one rests 16 points down. If its wave is 3 high it stands at -13,
    // but a topmost trough of -20 pulls it down to -20.
    const float sunk = k_bandHeight * static_cast<float>(layers.size() - 1 - layer);
    const float height = std::min(layers[layer].getHeights()[column] - sunk, layers.back().getHeights()[column]);
    return std::max(bounds.maxY() + height, bounds.minY());
}

// The texture coordinates tell the shaders how far along, and how far below the strip's waves, a point is.
void FluidNode::buildStrip(const Rect& bounds, std::size_t layer) {
    const std::size_t columnCount = vertices.size() / 2;
    for (std::size_t column = 0; column < columnCount; ++column) {
        // Dividing by one less than the count puts the last column on the right edge: 5 columns
        // over 400 points stand 100 apart. It needs at least two columns.
        const float x =
            bounds.minX() + bounds.size.width * static_cast<float>(column) / static_cast<float>(columnCount - 1);
        const float top = surfaceAt(bounds, layer, column);
        // A strip starts where the one below it ends, so no gap opens between them.
        const float bottom = layer == 0 ? bounds.minY() : surfaceAt(bounds, layer - 1, column);
        vertices[2 * column] = {{x, bottom}, {x, top - bottom}, {}};
        vertices[2 * column + 1] = {{x, top}, {x, 0.0f}, {}};
    }
}

WaterNode::WaterNode(const Fluid* shown, engine::Texture* scene)
    : FluidNode(shown, 2), caustics(CausticEffectNode::create()) {
    using engine::programs::get;
    engine::Material* body =
        createSceneMaterial(get("RefractionProgram", "refractionShaderNewShaded.fsh", "refractionShaderNew.vsh"));
    body->set("u_bkgTexture", scene);
    body->set("u_refraction", getRepeatingTexture("textures_refraction5.jpg"));
    body->set("u_water", getRepeatingTexture("water-texture.jpg"));
    setStrip(k_body, body);
    setStrip(k_band,
             createReflectionMaterial(get("ReflectionProgram", "waterReflectionShader.fsh", "reflectionShader.vsh")),
             scene);

    dressing->addChild(caustics);
    placeCaustics();
}

void WaterNode::placeCaustics() {
    Rect lit = getBounds();
    // Water 100 points deep is lit from 95 to 195 above its bottom, a slight overlap with the
    // surface.
    lit.origin.y += k_causticsRise * lit.size.height;
    caustics->cover(lit);
}

void WaterNode::draw(engine::Renderer& renderer, const Mat4& transform) {
    placeCaustics();  // they may show while the water below them does not
    FluidNode::draw(renderer, transform);
}

void WaterNode::customDraw(const Rect& bounds) {
    // The mirror line is the surface at rest, not the moving waves.
    setReflectionLine(*strips[k_band].material, bounds.maxY());
}

LavaNode::LavaNode(const Fluid* shown)
    : FluidNode(shown, 1), volume(NoiseVolume::shared()), smoke(engine::Node::create()) {
    auto* material = engine::Material::create(engine::programs::get("LavaProgram", "noiseLava.fsh", "noiseShader.vsh"));
    engine::Texture* colors = engine::textures::get("perlin.png");
    colors->setFilter(engine::Filter::Nearest);
    material->set("u_textureColor", colors);
    material->set("u_scale", k_noiseScale);
    setStrip(k_body, material);

    addSmoke();
    scheduleUpdate();
}

void LavaNode::addSmoke() {
    const float width = getBounds().size.width;
    // The count includes zero, so a narrow pool still gets one emitter; a width of 300 gives
    // three.
    for (int i = 0; i <= static_cast<int>(width / k_widthPerSmoke); ++i) {
        auto* emitter = engine::ParticleEmitter::create("particles/lavaSmoke.plist");
        // Positions are relative to the smoke node, which update puts at the middle of the
        // surface.
        emitter->setPositionX(engine::random::range(-width / 2, width / 2));
        smoke->addChild(emitter);
    }
    dressing->addChild(smoke);
}

void LavaNode::addBubble() {
    const Rect bounds = getBounds();
    engine::Sprite* bubble = createPixelSprite(k_bubble.frameName(0), engine::random::range(0.5f, 1.0f));
    bubble->setPosition({engine::random::range(bounds.minX(), bounds.maxX()),
                         bounds.maxY() + engine::random::range(-k_bubbleScatter, k_bubbleScatter)});
    bubble->runAction(act::sequence({act::animate(k_bubble.animation()), act::removeSelf()}));
    dressing->addChild(bubble);
}

void LavaNode::update(float dt) {
    // The progress wraps at 1, so one pass through the noise takes 20 seconds.
    animationProgress = std::fmod(animationProgress + dt * k_lavaSpeed, 1.0);
    smoke->setPosition(getBounds().at({0.5f, 1.0f}));
    // The draw is made once per update, so the rate of bubbles follows the frame rate: about three
    // a second at 60 updates.
    if (isVisible() && onScreen && engine::random::below(k_framesPerBubble) == 0) addBubble();
}

void LavaNode::customDraw(const Rect&) {
    volume->bindSlices(*strips[k_body].material, animationProgress);
}

}  // namespace Components
