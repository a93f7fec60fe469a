/*
 * Builds the shadows of bodies in one light as textured polygons. One walk over the fixtures
 * serves both kinds of shadow: `render` takes each shape into world space and hands it to the
 * method that the pass names for it. Umbras are black areas behind the edges that face the light,
 * and penumbras are wedges at the ends of the silhouette. Both rest on the sign test in
 * `facesLight`, which relies on Box2D's counter-clockwise polygons.
 */
#include "graphics/lighting/ShadowPainter.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "core/Units.h"
#include "graphics/GLESRenderer.h"

namespace {

constexpr float k_arcStep = toRadians(10.0f);
// Four vertices are always taken: the edge's two ends and the two ends of the arc.
constexpr int k_maxArcPoints = k_maxShadowVertices - 4;
// They stand 30 degrees apart, both ends included.
constexpr int k_halfCirclePoints = 7;
constexpr float k_lightRadius = 1.0f;  // metres; a larger source gives softer shadows

constexpr auto k_black = [] {
    // Two more than the half circle, for the far corners of a circle's shadow. These nine also
    // suffice for an edge's shadow, which has at most `k_maxShadowVertices`.
    std::array<b2Color4f, k_halfCirclePoints + 2> colors;
    colors.fill({0.0f, 0.0f, 0.0f, 1.0f});
    return colors;
}();

// The umbra shares the penumbra's draw call: it reads the texture's top right corner, which is wholly opaque.
const auto k_opaqueCorner = [] {
    std::array<b2Vec2, k_black.size()> texCoords;
    texCoords.fill({1.0f, 0.0f});
    return texCoords;
}();

// For equal points the result is the zero vector, as `Normalize` leaves a vector of almost no
// length alone.
b2Vec2 direction(const b2Vec2& from, const b2Vec2& to) {
    b2Vec2 way = to - from;
    way.Normalize();
    return way;
}

}

b2Vec2 rotate2DVector(const b2Vec2& vector, float radians) {
    return b2Mul(b2Rot(radians), vector);
}

b2Vec2 projectPoint(const b2Vec2& point, const b2Vec2& light, float length) {
    return point + length * direction(light, point);
}

int computeShadowPolygon(const b2Vec2& light, const b2Vec2& a, const b2Vec2& b, float length,
                         std::span<b2Vec2, k_maxShadowVertices> vertices) {
    const b2Vec2 towardA = direction(light, a);
    const b2Vec2 towardB = direction(light, b);
    // The signed angle from b's ray to a's, positive when counter-clockwise.
    const float sweep = std::atan2(b2Cross(towardB, towardA), b2Dot(towardB, towardA));
    // A sweep of 35 degrees gets 3 points between the arc's ends, in steps of 8.75 degrees. One of
    // 90 degrees would get 9 but is held to 4, in steps of 18, so that the vertices fit their
    // array.
    const int arcPoints = std::clamp(static_cast<int>(std::abs(sweep) / k_arcStep), 0, k_maxArcPoints);

    int count = 0;
    vertices[count++] = b;
    for (int i = 0; i <= arcPoints; ++i) {
        // With i at 0 this is the arc's end on b's ray; the end on a's ray follows after the loop.
        vertices[count++] = light + length * rotate2DVector(towardB, i * sweep / (arcPoints + 1));
    }
    vertices[count++] = light + length * towardA;
    vertices[count++] = a;
    return count;
}

void ShadowPainter::renderUmbra(std::span<const b2Body* const> bodies) const {
    render(bodies,
           {&ShadowPainter::renderCircleShadow, &ShadowPainter::renderLineShadow, &ShadowPainter::renderPolygonShadow});
}

void ShadowPainter::renderPenumbra(std::span<const b2Body* const> bodies) const {
    render(bodies, {&ShadowPainter::renderCirclePenumbra, &ShadowPainter::renderLinePenumbra,
                    &ShadowPainter::renderPolygonPenumbra});
}

void ShadowPainter::render(std::span<const b2Body* const> bodies, const Pass& pass) const {
    for (const b2Body* body : bodies) {
        const auto line = [&](const b2EdgeShape& edge) {
            (this->*pass.line)(body->GetWorldPoint(edge.m_vertex1), body->GetWorldPoint(edge.m_vertex2));
        };
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            if (fixture->IsSensor()) continue;
            const b2Shape* shape = fixture->GetShape();
            if (const auto* polygon = dynamic_cast<const b2PolygonShape*>(shape)) {
                std::array<b2Vec2, b2_maxPolygonVertices> corners;
                // Box2D keeps vertices in the body's own frame, while the light is given in the
                // world's.
                for (int i = 0; i < polygon->m_count; ++i) corners[i] = body->GetWorldPoint(polygon->m_vertices[i]);
                (this->*pass.polygon)(Outline(corners).first(polygon->m_count));
            } else if (const auto* circle = dynamic_cast<const b2CircleShape*>(shape)) {
                (this->*pass.circle)(body->GetWorldPoint(circle->m_p), circle->m_radius);
            } else if (const auto* chain = dynamic_cast<const b2ChainShape*>(shape)) {
                b2EdgeShape link;
                for (int i = 0; i < chain->GetChildCount(); ++i) {
                    chain->GetChildEdge(&link, i);
                    line(link);
                }
            } else {
                // Box2D has four kinds of shape, so what is left is an edge.
                line(*static_cast<const b2EdgeShape*>(shape));
            }
        }
    }
}

// True when the light lies to the right of the way from `from` to `to`, which is the outer side of
// a counter-clockwise polygon. With the light at (0, 0), the edge from (1, 1) to (1, -1) gives -2
// and faces it. A light inside a polygon faces none of its edges, so that polygon casts no shadow.
// A lone edge or a chain link casts one from its right side only.
bool ShadowPainter::facesLight(const b2Vec2& from, const b2Vec2& to) const {
    return b2Cross(from - light, to - from) < 0.0f;
}

void ShadowPainter::renderCircleShadow(const b2Vec2& centre, float radius) const {
    // Square to the light's ray, to its left. Turning it counter-clockwise by half a circle passes
    // the side toward the light: for a light at (0, 0), a centre at (5, 0) and a radius of 1, the
    // points run from (5, 1) over (4, 0) to (5, -1).
    const b2Vec2 side = radius * direction(light, centre).Skew();
    std::array<b2Vec2, k_black.size()> vertices;
    for (int i = 0; i < k_halfCirclePoints; ++i) {
        vertices[i] = centre + rotate2DVector(side, i * b2_pi / (k_halfCirclePoints - 1));
    }
    // The half circle ends at `centre - side`, so that side's far corner comes first; the other
    // order would make the outline cross itself.
    vertices[k_halfCirclePoints] = projectPoint(centre - side, light, length);
    vertices[k_halfCirclePoints + 1] = projectPoint(centre + side, light, length);
    renderer.DrawTexturedPolygonEfficient(vertices.data(), vertices.size(), k_opaqueCorner.data(), k_black.data());
}

void ShadowPainter::renderLineShadow(const b2Vec2& from, const b2Vec2& to) const {
    if (!facesLight(from, to)) return;
    std::array<b2Vec2, k_maxShadowVertices> vertices;
    // The far end goes in as b, which makes the outline counter-clockwise for an edge that faces
    // the light.
    const int count = computeShadowPolygon(light, from, to, length, vertices);
    renderer.DrawTexturedPolygonEfficient(vertices.data(), count, k_opaqueCorner.data(), k_black.data());
}

void ShadowPainter::renderPolygonShadow(Outline corners) const {
    // Neighbouring edges share the ray through their common corner, so their shadows join without
    // a gap. The index wraps to close the outline.
    for (std::size_t i = 0; i < corners.size(); ++i) renderLineShadow(corners[i], corners[(i + 1) % corners.size()]);
}

void ShadowPainter::renderCirclePenumbra(const b2Vec2& centre, float radius) const {
    const b2Vec2 side = radius * direction(light, centre).Skew();
    renderWedge(centre + side, centre);
    renderWedge(centre - side, centre);
}

void ShadowPainter::renderLinePenumbra(const b2Vec2& from, const b2Vec2& to) const {
    if (!facesLight(from, to)) return;
    renderWedge(from, to);
    renderWedge(to, from);
}

// The silhouette's corners are those where an edge that faces the light meets one that doesn't. A
// square seen head-on has them at the ends of its one facing edge; seen corner-on, the corner
// between its two facing edges gets no wedge. The facing edge's other end serves as `inside`,
// because an edge that passes `facesLight` can't lie along the ray.
void ShadowPainter::renderPolygonPenumbra(Outline corners) const {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const b2Vec2& previous = corners[(i + corners.size() - 1) % corners.size()];
        const b2Vec2& next = corners[(i + 1) % corners.size()];
        const bool leadsIntoLight = facesLight(corners[i], next);
        if (facesLight(previous, corners[i]) != leadsIntoLight)
            renderWedge(corners[i], leadsIntoLight ? next : previous);
    }
}

/// At a corner of the silhouette; `inside` is any point of the shape off the ray through it.
void ShadowPainter::renderWedge(const b2Vec2& corner, const b2Vec2& inside) const {
    const b2Vec2 ray = direction(light, corner);
    const float towardShape = b2Cross(ray, inside - corner) < 0.0f ? -1.0f : 1.0f;
    // The light's rim on the shape's side: a ray from there through the corner leans away from the
    // shape, so the wedge lies outside the umbra.
    const b2Vec2 rimOfLight = light + towardShape * k_lightRadius * ray.Skew();

    b2Vec2 vertices[] = {corner, projectPoint(corner, rimOfLight, length), projectPoint(corner, light, length)};
    // The end on the umbra's border takes the same opaque corner of the texture as the umbra, so
    // the two meet without a seam.
    b2Vec2 texCoords[] = {{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}};
    // Keeps the wedge counter-clockwise like the other shadows. Texture coordinates are swapped
    // along with the vertices, so each end keeps its own.
    if (b2Cross(vertices[1] - corner, vertices[2] - vertices[1]) < 0.0f) {
        std::swap(vertices[1], vertices[2]);
        std::swap(texCoords[1], texCoords[2]);
    }
    renderer.DrawTexturedPolygonEfficient(vertices, 3, texCoords, k_black.data());
}
