/*
 * Adds the level's lights to a light map one after another, each held back by the shadows of the
 * bodies around it, and judges by ray casts how well an object is lit. For a light with shadows,
 * the target's alpha channel is first cleared, then filled with those shadows, then read while the
 * light's colour is added. Two fields carry state from light to light: `shadowsCleared` tells
 * whether that channel is still clean, and `queuedLights` which picture the open batch uses.
 * Batched shapes take the GL state of the moment they are flushed, so a batch must end before
 * masks or blending change.
 */
#include "graphics/lighting/Box2dShadowEngine.h"

#include <algorithm>
#include <utility>

#include "core/GameObjectManager.h"
#include "engine/render/Texture.h"
#include "graphics/GLESRenderer.h"
#include "graphics/lighting/ShadowPainter.h"
#include "world/lights/PointLightGameObject.h"

namespace gl = engine::gl;

namespace {

constexpr float k_shadowLength = 15.0f;  // in sizes of the light
constexpr float k_daylight = 1.0f;       // the ambient's three channels together
constexpr float k_closeRange = 0.5f;     // of a light's size
// Out of the five points of `samplePoints`.
constexpr int k_samplesForFullView = 3;

// A body without an owner casts shadows too.
bool castsShadows(const b2Body* body) {
    const GameObject* owner = ownerOf(body);
    return !owner || owner->castShadows;
}

/// Collects the bodies in a box that cast shadows.
class ShadowQueryCallback : public b2QueryCallback {
public:
    // A body with several fixtures is reported once for each of them. It is kept once, since
    // `ShadowPainter` goes through all its fixtures itself and a second entry would add its
    // penumbra twice. Returning true lets the query go on.
    bool ReportFixture(b2Fixture* fixture) override {
        const b2Body* body = fixture->GetBody();
        if (body->IsEnabled() && castsShadows(body) && !std::ranges::count(bodies, body)) bodies.push_back(body);
        return true;
    }

    std::vector<const b2Body*> bodies;
};

// The centre must stay first: `testVisivility` measures a light's distance from it.
std::array<b2Vec2, 5> samplePoints(const b2AABB& box) {
    const auto& [low, high] = box;
    return {box.GetCenter(), low, {high.x, low.y}, high, {low.x, high.y}};
}

}

Box2dShadowEngine::Box2dShadowEngine(b2World* levelWorld, GLESRenderer* shapeRenderer)
    : world(levelWorld),
      renderer(shapeRenderer),
      penumbraTexture(engine::textures::get("penumbraTexture.png")),
      pointLightTexture(engine::textures::get("lightMap.jpg")),
      spotLightTexture(engine::textures::get("spotLightMap.jpg")) {}

Box2dShadowEngine::~Box2dShadowEngine() {
    GameObjectManager* objects = GameObjectManager::findInstance();
    while (objects && !lights.empty()) {
        LightGameObject* light = lights.back();
        // Taken off the list before its removal, so the loop ends whatever that call does, and a
        // `removeLight` for the same light finds nothing to erase.
        lights.pop_back();
        objects->removeGameObject(light);
    }
}

void Box2dShadowEngine::addLight(LightGameObject* light) {
    lights.push_back(light);
}

void Box2dShadowEngine::removeLight(LightGameObject* light) {
    std::erase(lights, light);
}

void Box2dShadowEngine::draw(const engine::Mat4& matrix) {
    if (lights.empty()) return;
    // Used by the `glClear` in `drawLight`, where only the alpha of 0 gets through the colour
    // mask.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    shadowsCleared = true;  // the target holds the ambient with an alpha of 0
    for (LightGameObject* light : lights) {
        const bool drawn = light->isLit() && light->checkVisibility(matrix);
        // Lights that are not drawn are told as well, so that their flare can go out.
        light->activeLensFlare(drawn);
        if (drawn) drawLight(matrix, *light);
    }
    // The last run still waits in the batch and needs the mask and blending that the next lines
    // replace.
    endLightRun();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl::setBlend(engine::k_blendStraightAlpha);
}

/// The light's shadows gather in the alpha channel, which then holds back its colour. While the channel stays clear,
/// lights in a row that cast no shadows and share a picture are drawn together.
void Box2dShadowEngine::drawLight(const engine::Mat4& matrix, LightGameObject& light) {
    // With the lights plain, plain, caster, plain, the first two can share a batch. The caster
    // ends it, so that its shadows don't hold them back, and the last light clears the channel of
    // the caster's shadows.
    if (light.castShadows || !shadowsCleared) {
        endLightRun();
        // The mask applies to `glClear` too, so the ambient and the light gathered so far survive.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT);
        shadowsCleared = true;
    }
    if (light.castShadows) {
        // Shadows add up: alphas of 0.25 and 0.5 make 0.75.
        gl::setBlend({GL_ONE, GL_ONE});
        renderSoftShadows(matrix, light);
        shadowsCleared = false;
    }

    const bool isPointLight = dynamic_cast<PointLightGameObject*>(&light);
    const engine::Texture* picture = isPointLight ? pointLightTexture : spotLightTexture;
    if (queuedLights != picture) {
        endLightRun();
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
        // An alpha of 0.75 lets a quarter of the light's colour through, and the colour already
        // there is kept whole. Alpha itself is masked off, so lights in one run don't shade each
        // other.
        gl::setBlend({GL_ONE_MINUS_DST_ALPHA, GL_ONE});
        renderer->prepareToRenderLight(matrix, picture, false);
        queuedLights = picture;
    }
    light.renderLight(renderer);
}

void Box2dShadowEngine::endLightRun() {
    // Forgets the picture as it flushes, so a second call does nothing and the next light sets up
    // its state anew.
    if (std::exchange(queuedLights, nullptr)) renderer->flush();
}

void Box2dShadowEngine::renderSoftShadows(const engine::Mat4& matrix, const LightGameObject& light) {
    ShadowQueryCallback casters;
    world->QueryAABB(&casters, light.getAABB());
    const ShadowPainter painter(*renderer, light.getWorldPos(), k_shadowLength * light.size);

    renderer->prepareToRender(matrix, penumbraTexture, false);
    painter.renderPenumbra(casters.bodies);
    painter.renderUmbra(casters.bodies);
    // The shadows must reach the alpha channel before `drawLight` switches mask and blending for
    // the light itself.
    renderer->flush();
}

// A light of size 10 whose distance from the object's centre is 4 lights samples closely, at 8 it
// only reaches them, and at 12 it is skipped. Closely lit samples add up over the lights, so one
// light may supply two of the three needed and another the third.
Box2dShadowEngine::VISIBILITY_LEVELS Box2dShadowEngine::testVisivility(const GameObject* object) const {
    if (ambientColor.r + ambientColor.g + ambientColor.b >= k_daylight) return FULLY_VISIBLE;

    const auto samples = samplePoints(fixtureBox(object->getMainBody()->GetFixtureList()));
    std::array<bool, samples.size()> litClosely{};
    bool reached = false;
    for (const LightGameObject* light : lights) {
        if (!light->isLit() || !light->castShadows) continue;
        const b2Vec2 source = light->getWorldPos();
        const float distance = b2Distance(source, samples[0]);
        if (distance > light->size) continue;

        for (std::size_t i = 0; i < samples.size(); ++i) {
            // A sample that was only reached stays open, since a nearer light may still light it
            // closely.
            if (litClosely[i] || !light->shinesToward(samples[i]) || isBlocked(samples[i], source, object)) continue;
            reached = true;
            litClosely[i] = distance <= k_closeRange * light->size;
            if (std::ranges::count(litClosely, true) >= k_samplesForFullView) return FULLY_VISIBLE;
        }
    }
    return reached ? PARTIALLY_VISIBLE : NOT_VISIBLE;
}

bool Box2dShadowEngine::isBlocked(const b2Vec2& from, const b2Vec2& to, const GameObject* ignored) const {
    const auto blocks = [ignored](b2Fixture* fixture) {
        // The rays start on or inside the object's own box, so the object would often block
        // itself.
        return !fixture->IsSensor() && castsShadows(fixture->GetBody()) && ownerOf(fixture) != ignored;
    };
    return rayCastClosest(world, from, to, blocks).has_value();
}
