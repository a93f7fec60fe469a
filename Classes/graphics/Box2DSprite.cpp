/*
 * Turns a body's polygon fixtures into triangle fans in pixels and draws them with a repeated
 * texture or a plain colour. The constructor copies the polygons once, takes their bounds for
 * culling and then calls setTextures(), which picks material and blending and, for a texture,
 * computes the coordinates. Later changes to the body's fixtures do not show. draw() queues the
 * sprite and onDraw() issues the GL calls. Edge sprites are child nodes, laid along an outline
 * that is passed in separately.
 */
#include "graphics/Box2DSprite.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>

#include "core/Units.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

using engine::Vec2;
namespace gl = engine::gl;

namespace {

constexpr float k_edgeScaleSpread = 0.1f;
constexpr float k_edgeMaxTilt = 30.0f;  // degrees
constexpr float k_edgeStep = 0.7f;      // of a sprite's width

// Starts from a real corner rather than from zero, so that the box does not stretch to the origin.
// Each polygon must have a corner, which Box2D's polygon shapes do.
engine::Rect boundsOf(const std::vector<std::vector<Vec2>>& polygons) {
    if (polygons.empty()) return {};
    Vec2 low = polygons[0][0];
    Vec2 high = low;
    for (const auto& polygon : polygons) {
        for (const Vec2 corner : polygon) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

}

std::vector<std::vector<Vec2>> polygonsOf(const b2Body& body) {
    std::vector<std::vector<Vec2>> polygons;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // Circles, edges and chains are left out, so a body made of those alone gives an empty
        // list.
        if (fixture->GetType() != b2Shape::e_polygon) continue;
        const auto* shape = static_cast<const b2PolygonShape*>(fixture->GetShape());
        auto& corners = polygons.emplace_back();
        for (int i = 0; i < shape->m_count; ++i) corners.push_back(toPixels(shape->m_vertices[i]));
    }
    return polygons;
}

Box2DSprite* Box2DSprite::create(const b2Body* body, engine::Texture* picture, float scale) {
    return engine::make<Box2DSprite>(body, picture, engine::Color4F{}, scale);
}

Box2DSprite* Box2DSprite::create(const b2Body* body, const std::string& file, float scale) {
    return create(body, engine::textures::get(file), scale);
}

Box2DSprite* Box2DSprite::create(const b2Body* body, const Box2DSprite* other, float scale) {
    return engine::make<Box2DSprite>(body, other->texture, other->fillColor, scale);
}

Box2DSprite* Box2DSprite::create(const b2Body* body, engine::Color4F fill, float scale) {
    return engine::make<Box2DSprite>(body, nullptr, fill, scale);
}

Box2DSprite* Box2DSprite::create(const b2Body* body, const std::vector<b2Vec2>& outline, engine::Color4F fill,
                                 const std::vector<std::string>& edgeFrames, float scale) {
    Box2DSprite* sprite = create(body, fill, scale);
    sprite->addEdgeSprites(outline, edgeFrames);
    return sprite;
}

Box2DSprite::Box2DSprite(const b2Body* body, engine::Texture* picture, engine::Color4F fill, float scale)
    : textureScale(scale), fillColor(fill) {
    const auto polygons = polygonsOf(*body);
    for (const auto& polygon : polygons) fans.push_back({polygon, {}});
    bounds = boundsOf(polygons);
    // Comes last, because the texture coordinates are computed from the fans.
    setTextures(picture);
}

void Box2DSprite::setTextures(engine::Texture* value) {
    texture = value;
    updateBlendFunc();
    if (!texture) {
        // A material of its own, since the fill colour is stored in it and would otherwise be
        // shared with other sprites.
        material = engine::Material::create(engine::programs::get(engine::BuiltIn::UniformColor));
        material->set("u_color", fillColor);
        return;
    }
    material = engine::Material::shared(engine::BuiltIn::Texture);
    texture->setFilter(engine::Filter::Nearest);
    // The coordinates go beyond 0 to 1 on a shape larger than one period, so without this the
    // picture would not repeat. Filter and wrap are set on the texture itself and so affect its
    // other users too.
    texture->setWrap(engine::Wrap::Repeat);
    calculateTextureCoordinates();
}

void Box2DSprite::updateBlendFunc() {
    blend = texture ? engine::k_blendPremultiplied : engine::k_blendStraightAlpha;
}

void Box2DSprite::calculateTextureCoordinates() {
    // The length in pixels after which the picture repeats, used for both axes. A 64 pixel wide
    // texture at scale 0.5 repeats every 32 pixels, so the corner (48, 16) gets the coordinates
    // (1.5, 0.5).
    const float period = textureScale * texture->getContentSize().width;
    for (Fan& fan : fans) {
        fan.texCoords.clear();
        for (const Vec2 corner : fan.vertices) fan.texCoords.push_back({corner.x / period, 1.0f - corner.y / period});
    }
}

void Box2DSprite::addEdgeSprites(const std::vector<b2Vec2>& outline, const std::vector<std::string>& frameNames) {
    if (frameNames.empty()) return;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The remainder joins the last corner to the first and so closes the outline.
        lineEdge(toPixels(outline[i]), toPixels(outline[(i + 1) % outline.size()]), frameNames);
    }
}

void Box2DSprite::lineEdge(Vec2 from, Vec2 to, const std::vector<std::string>& frameNames) {
    const float length = (to - from).length();
    for (float covered = 0.0f; covered <= length;) {
        engine::SpriteFrame* frame = engine::frames::get(frameNames[engine::random::below(std::ssize(frameNames))]);
        // A missing frame ends this edge; the sprites already placed stay.
        if (!frame) return;
        auto* sprite = engine::Sprite::createWithFrame(frame);
        sprite->setPosition(from + (to - from).normalized() * covered);
        sprite->setScale(engine::random::range(1.0f - k_edgeScaleSpread, 1.0f + k_edgeScaleSpread) * textureScale);
        sprite->setRotation(engine::random::range(-k_edgeMaxTilt, k_edgeMaxTilt));
        addChild(sprite);

        // Less than the full width, so that neighbours overlap and hide the gaps that tilting
        // opens. With 40 pixel sprites at scale 1 the step is 28, and an edge of 100 pixels gets
        // sprites at 0, 28, 56 and 84.
        const float step = k_edgeStep * sprite->getContentSize().width * sprite->getScale();
        // A frame without width or a scale of zero would keep the loop from ever advancing.
        if (step <= 0.0f) return;
        covered += step;
    }
}

void Box2DSprite::draw(engine::Renderer& renderer, const engine::Mat4& transform) {
    if (engine::transformRect(transform, bounds).intersects(renderer.getView())) renderer.addCustom(*this, transform);
}

void Box2DSprite::onDraw(const engine::Mat4& transform) {
    material->apply(transform);
    if (texture) gl::bindTexture(texture);
    gl::setBlend(blend);
    for (const Fan& fan : fans) {
        gl::setArrays({.positions = fan.vertices.data(), .texCoords = texture ? fan.texCoords.data() : nullptr});
        // A fan from the first corner fills a convex shape correctly, and Box2D's polygons are
        // convex.
        gl::drawArrays(GL_TRIANGLE_FAN, std::ssize(fan.vertices));
    }
}
