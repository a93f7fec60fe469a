/*
 * Draws each liquid's drops into a target of its own, then lays water over blood in the picture
 * this node holds. Every update matches the drop sprites to the particles, redraws the targets
 * that need it, and composes only if one was redrawn. The counts of shown drops link these steps:
 * they decide what to hide, what to skip and whether the picture is empty.
 */
#include "graphics/effects/FluidRTT.h"

#include <algorithm>

#include "core/GameObjectManager.h"
#include "core/GraphicsManager.h"
#include "core/Units.h"
#include "engine/base/Random.h"
#include "engine/scene/Stage.h"
#include "world/ParticleManagerObject.h"

using namespace engine;

namespace {
constexpr float k_resolution = 0.5f;
constexpr float k_minDropScale = 0.3f;
constexpr float k_maxDropScale = 0.5f;
constexpr Color4F k_bloodTint{0.9f, 0.1f, 0.1f, 0.0f};
constexpr Color4F k_waterTint{0.3f, 0.3f, 0.9f, 0.0f};
constexpr Color4F k_clear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Blend k_blendOverBlood{GL_SRC_ALPHA, GL_DST_ALPHA};
}

FluidRTTNode::FluidRTTNode(int dropCount) {
    for (int i = 0; i < dropCount; ++i) createDrop();
}

void FluidRTTNode::createDrop() {
    Sprite* drop = Sprite::createWithFrame("drop.png");
    // Black adds nothing to the tint the target is cleared to, so additive drops raise only its
    // alpha.
    drop->setColor(k_black);
    drop->setScale(random::range(k_minDropScale, k_maxDropScale) * contentScale());
    drop->setBlend(k_blendAdditive);
    drop->setVisible(false);
    addChild(drop);
    drops.emplace_back(drop);
}

void FluidRTTNode::deleteDrop() {
    if (drops.empty()) return;
    drops.back()->removeFromParent();
    drops.pop_back();
}

void FluidRTTNode::showDrops(const LiquidSystem* liquid) {
    const int dropCount = static_cast<int>(drops.size());
    // deleteDrop may have shrunk the pool since the last call, so the old count is clamped before
    // it bounds an index.
    const int wasShown = std::min(shownCount, dropCount);
    shownCount = liquid ? std::min(liquid->getParticleCount(), dropCount) : 0;
    // Only the surplus needs hiding: going from 10 drops to 7 hides indices 7 to 9.
    for (int i = shownCount; i < wasShown; ++i) drops[i]->setVisible(false);
    if (shownCount == 0) return;

    const Mat4 levelToScreen = GraphicsManager::getInstance()->getTilesNode()->getNodeToWorldTransform();
    for (int i = 0; i < shownCount; ++i) {
        drops[i]->setVisible(true);
        drops[i]->setPosition(transformPoint(levelToScreen, toPixels(liquid->getPosition(i))));
    }
}

// Uses index 0 and a count of 1, as showDrops would for a single particle, so the next showDrops
// call hides or reuses the specimen.
void FluidRTTNode::showSpecimen() {
    showDrops(nullptr);
    if (drops.empty()) return;
    drops.front()->setVisible(true);
    drops.front()->setPosition(stage().getVisibleCenter());
    shownCount = 1;
}

FluidRTT::Liquid::Liquid(Size size, PixelFormat format, int dropCount, Color4F tint, Blend blend)
    : node(FluidRTTNode::create(dropCount)), target(RenderTexture::create(size, format)), tint(tint) {
    // Drops are placed in full screen coordinates; this scale brings them into the smaller target,
    // so x = 800 lands at 400.
    node->setScale(k_resolution);
    Sprite* picture = target->getSprite();
    picture->setMaterial(Material::shared(programs::get("FluidShaderProgram", "FluidRTT.frag")));
    picture->setBlend(blend);
    picture->setPosition(size.center());
}

bool FluidRTT::Liquid::redraw(const LiquidSystem* system) {
    // Read before showDrops changes the count. When the last drop goes, this is still false, so
    // one more draw wipes the target.
    const bool wasEmpty = node->getShownCount() == 0;
    node->showDrops(system);
    if (wasEmpty && node->getShownCount() == 0) return false;
    draw(tint);
    return true;
}

void FluidRTT::Liquid::draw(Color4F clearTo) {
    target->begin(clearTo);
    target->drawNode(*node);
    target->end();
}

FluidRTT::FluidRTT(Size screen, PixelFormat format)
    : RenderTexture(screen * k_resolution, format),
      particles(GameObjectManager::getInstance()->getParticleObject()),
      blood(screen * k_resolution, format, ParticleManagerObject::k_maxBloodDrops, k_bloodTint, k_blendOff),
      water(screen * k_resolution, format, ParticleManagerObject::k_maxWaterDrops, k_waterTint, k_blendOverBlood) {
    getSprite()->setVisible(false);
    // A timer runs after every update, so the camera and the drops have moved by then.
    schedule("redraw", 0.0f, [this](float dt) { update(dt); });
}

void FluidRTT::update(float /*dt*/) {
    if (!isVisible()) return;
    // Both results are stored before they are tested, because calling redraw inside the || would
    // skip the water whenever the blood had changed. Once the particle object is gone, null makes
    // both liquids show no drops.
    const bool bloodChanged = blood.redraw(particles ? &particles->bloodSystem : nullptr);
    const bool waterChanged = water.redraw(particles ? &particles->waterSystem : nullptr);
    if (bloodChanged || waterChanged) compose();
}

void FluidRTT::showSpecimens(bool on) {
    for (Liquid* liquid : {&blood, &water}) {
        if (on) {
            liquid->node->showSpecimen();
        } else {
            liquid->node->showDrops(nullptr);
        }
        liquid->draw(on ? liquid->tint : k_clear);
    }
    compose();
}

void FluidRTT::compose() {
    begin(k_clear);
    drawNode(*blood.target->getSprite());
    drawNode(*water.target->getSprite());
    end();
    empty = blood.node->getShownCount() == 0 && water.node->getShownCount() == 0;
}
