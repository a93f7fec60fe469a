/*
 * Draws a tree straight from its physics bodies. update() moves the tufts to the ends of the tips
 * and sets how fast leaves fall, while draw() rebuilds the mesh of the branches from the bodies'
 * present poses. The tufts and the leaf emitter are child nodes, and the branches are plain
 * coloured triangles in this node. The tree has to outlive the node, and its list of tips must
 * keep its order and length.
 */
#include "views/world/TreeRenderer.h"

#include <box2d/b2_polygon_shape.h>

#include "core/Units.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "graphics/weather/WeatherSystem.h"
#include "world/props/Tree.h"

namespace {
constexpr int k_tuftPictures = 5;
// Points to a pixel of a tuft's picture: each tree's tufts differ in size about the level's own pixel size.
constexpr float k_smallestTuft = 1.25f;
constexpr float k_largestTuft = 2.5f;
constexpr engine::Color4 k_bark{116, 91, 82, 255};
constexpr engine::Color4 k_outline{63, 38, 48, 255};
constexpr float k_outlineWidth = toMetres(1.5f);
constexpr float k_reach = toPixels(3.0f);  // no branch gets further from the trunk

/// Where a tuft sits on its tip, in the tip's own frame: the middle of the end away from its hinge.
b2Vec2 farEnd(const b2Body* tip) {
    // The cast holds only while a tip's first fixture is a polygon. The hinge is at the low end of
    // the tip's y axis, so the greatest y is the far end.
    const auto* box = static_cast<const b2PolygonShape*>(tip->GetFixtureList()->GetShape());
    float end = 0.0f;
    for (const b2Vec2& corner : std::span(box->m_vertices, box->m_count)) end = std::max(end, corner.y);
    return {0.0f, end};
}
}  // namespace

namespace Components {

TreeRendererNode::TreeRendererNode(const Tree* shown)
    : tree(shown), leafEmitter(engine::ParticleEmitter::create("particles/leafs.plist")) {
    engine::Vec2 crown;
    for (const b2Body* tip : tree->tips) {
        const std::string picture = "tree" + std::to_string(engine::random::below(k_tuftPictures)) + ".png";
        engine::Sprite* tuft = createPixelSprite(picture, engine::random::range(k_smallestTuft, k_largestTuft));
        tuft->setAnchorPoint({0.5f, 0.0f});
        addChild(tuft);
        leaves.push_back(tuft);
        // Adds up to the mean position of the tips, where the leaves start to fall. Without tips
        // the loop does not run, so nothing is divided by zero.
        crown += toPixels(tip->GetPosition()) / static_cast<float>(tree->tips.size());
    }
    leafEmitter->setPosition(crown);
    addChild(leafEmitter);
    update(0.0f);
}

void TreeRendererNode::update(float) {
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        // Tufts are matched to tips by index alone.
        const b2Body* tip = tree->tips[i];
        leaves[i]->setPosition(toPixels(tip->GetWorldPoint(farEnd(tip))));
    }
    // This is the square of the wind's speed, so the rate climbs quickly: a wind of 2 gives 4, one
    // of 3 gives 9, and one of 1 or less sheds nothing.
    const float gust = WeatherSystem::getInstance()->getWind().lengthSquared();
    leafEmitter->setEmissionRate(gust > 1.0f ? gust : 0.0f);
}

void TreeRendererNode::updateVertices() {
    vertices.clear();
    indices.clear();
    // All outlines go in before any bark, so that where branches overlap, the outline of one does
    // not cross the bark of another.
    addBranches(k_outline, k_outlineWidth);
    addBranches(k_bark, 0.0f);
}

void TreeRendererNode::addBranches(engine::Color4 color, float margin) {
    for (const b2Body* branch : tree->getBodies()) {
        const auto* box = static_cast<const b2PolygonShape*>(branch->GetFixtureList()->GetShape());
        // Two triangles make a box of four corners. The indices are taken before the corners are
        // added, so the second branch gets 4, 5, 6 and 4, 6, 7.
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(vertices.size() + corner));
        for (const b2Vec2& corner : std::span(box->m_vertices, box->m_count)) {
            // Pushes each corner away from the body's origin along both axes: with a margin of
            // 0.05, (-0.1, 0.5) becomes (-0.15, 0.55). This needs a box that lies around its
            // origin.
            const b2Vec2 outwards(std::copysign(margin, corner.x), std::copysign(margin, corner.y));
            vertices.push_back({toPixels(branch->GetWorldPoint(corner + outwards)), {}, color});
        }
    }
}

void TreeRendererNode::draw(engine::Renderer& renderer, const engine::Mat4& transform) {
    const engine::Rect around{toPixels(tree->getWorldPos()) - engine::Vec2{k_reach, k_reach},
                              {2 * k_reach, 2 * k_reach}};
    // The mesh is built only for a tree in view. The square must enclose the whole tree, or
    // branches would vanish at the screen's edge.
    if (!engine::transformRect(transform, around).intersects(renderer.getView())) return;
    updateVertices();
    renderer.addTriangles({}, vertices, indices, transform);
}

TreeRenderer::TreeRenderer(Tree* tree) : NodeRenderer(tree, addToLevel(engine::make<TreeRendererNode>(tree))) {}

}  // namespace Components
