/*
 * Turns the segments that BoltTree grows into textured quads and animates them by fading,
 * jittering and growing anew. The node keeps the ends and the timing, while the sprite owns the
 * tree and rebuilds its quads after each change, so that draw only submits them. Call init before
 * runFlashAction, because the flash starts by showing the bolt that is already there.
 */
#include "graphics/beams/LightningBoltNode.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Specimens.h"

using namespace engine;

namespace {
constexpr const char* k_picture = "effects/lightingSeg.png";
constexpr float k_glowScale = 8.0f;  // a segment is the middle eighth of the picture
constexpr float k_widthPerLevel = 0.3f;
constexpr float k_opacityPerLevel = 0.4f;
constexpr float k_brightness = 1.2f;
constexpr int k_fadedOpacity = 80;
constexpr float k_lifeInFlashes = 1.5f;
constexpr float k_jitterDelayInFlashes = 1.0f / 6.0f;

Program* boltProgram() {
    return programs::get("lightning", "Shaders/lightningBolt.fsh");
}
}

LightningBoltSprite::LightningBoltSprite(float meshWidth, float maxBranchAngle)
    : Sprite(textures::get(k_picture)), tree(maxBranchAngle), meshWidth(meshWidth) {
    setAnchorPoint({});
    setBlend(k_blendAdditive);
    setMaterial(Material::create(boltProgram()));
}

void LightningBoltSprite::setStartAndEnd(Vec2 start, Vec2 end) {
    // The tree lives in the sprite's own space, so the sprite's transform is undone here and comes
    // back when the quads are drawn.
    const Mat4 fromParent = inverse(getNodeToParentTransform());
    tree.setStartAndEnd(transformPoint(fromParent, start), transformPoint(fromParent, end));
    genMesh();
}

void LightningBoltSprite::genLighting() {
    tree.genSeges();
    genMesh();
}

void LightningBoltSprite::doJitter() {
    tree.doJitter();
    genMesh();
}

void LightningBoltSprite::genMesh() {
    quads.clear();
    for (const BoltSegment& segment : tree.getSegments()) {
        const auto level = static_cast<float>(segment.branchLevel);
        const Vec2 middle = segment.getMidPoint();
        // Half the quad's length, measured from the middle: a segment 10 long gets a quad 80 long,
        // which reaches 35 past each end and overlaps its neighbours' glow.
        const Vec2 along = segment.getVec() * (k_glowScale / 2.0f);
        const Vec2 across =
            segment.getRightNormal() * (meshWidth * std::pow(k_widthPerLevel, level) * k_glowScale / 2.0f);
        // Each level keeps 0.4 of the alpha and 0.3 of the width of the one before: level 1 has
        // alpha 102, and with a meshWidth of 2 its stroke is 0.6 wide inside a quad 4.8 wide.
        const Color4 tint{.a = toByte(255.0f * std::pow(k_opacityPerLevel, level))};
        quads.push_back({{{middle + along + across, {0, 0}, tint},
                          {middle + along - across, {0, 1}, tint},
                          {middle - along + across, {1, 0}, tint},
                          {middle - along - across, {1, 1}, tint}}});
    }
}

void LightningBoltSprite::draw(Renderer& renderer, const Mat4& transform) {
    // Exceeds 1 on purpose at full opacity, where it is 1.2; at the faded opacity of 80 it is
    // about 0.38.
    getMaterial()->set("u_opacity", k_brightness * static_cast<float>(getDisplayedOpacity()) / 255.0f);
    renderer.addQuads(getPaint(), quads, transform);
}

LightningBoltNode::LightningBoltNode(bool loop, float meshWidth, float flashDuration, float maxBranchAngle)
    : sprite(make<LightningBoltSprite>(meshWidth, maxBranchAngle)), flashDuration(flashDuration), loop(loop) {
    addChild(sprite);
}

void LightningBoltNode::preload() {
    // Picture, blend and program must match those that the sprite's constructor sets.
    specimens::add(textures::get(k_picture), k_blendAdditive, Material::create(boltProgram()));
}

void LightningBoltNode::init(Vec2 from, Vec2 to) {
    // The ends must be known before the tree grows between them.
    setStartAndEnd(from, to);
    sprite->genLighting();
}

void LightningBoltNode::setStartAndEnd(Vec2 from, Vec2 to) {
    start = from;
    end = to;
    sprite->setStartAndEnd(from, to);
}

void LightningBoltNode::runFlashAction() {
    sprite->setOpacity(255);
    Action* fade = act::fadeTo(flashDuration, k_fadedOpacity);
    if (!loop) {
        sprite->runAction(fade);
        // The node outlives the fade: with a flash of 0.2 s the sprite reaches its faded opacity
        // at 0.2 s and goes at 0.3 s.
        runAction(act::sequence({act::delay(k_lifeInFlashes * flashDuration), act::removeSelf()}));
        return;
    }

    // The sprite runs these actions itself, so a plain pointer is enough; a counted reference
    // would make the sprite keep itself alive.
    LightningBoltSprite* bolt = sprite;
    Action* jitter =
        act::sequence({act::delay(k_jitterDelayInFlashes * flashDuration), act::call([bolt] { bolt->doJitter(); })});
    Action* strike =
        act::sequence({act::call([bolt] { bolt->setOpacity(255); }), fade, act::call([bolt] { bolt->genLighting(); })});
    // The two jitters fall one sixth and one third of the way through each fade, at 0.1 s and 0.2
    // s for a flash of 0.6 s. The new bolt grows after the fade, just before the next round
    // restores the opacity.
    sprite->runAction(act::forever(act::parallel({flashDuration > 0.0f ? act::repeat(jitter, 2) : nullptr, strike})));
}
