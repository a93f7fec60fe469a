#include "physics/LiquidSystem.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
constexpr float k_reachInRadii = 3.5f;      // how far a drop feels its neighbours
constexpr float k_restDensity = 1.0f;       // below it the pressure pulls: this is the surface tension
constexpr float k_pressure = 0.12f;         // m/s a step, for each unit of density above rest
constexpr float k_nearPressure = 0.6f;      // m/s a step; always repels, so drops do not merge
constexpr float k_maxPush = 0.4f;           // m/s a step: a burst from one point must not blow apart
constexpr float k_approachDamping = 0.8f;   // share of their closing speed that close neighbours lose in a step
constexpr float k_surfaceFriction = 0.15f;  // share of its speed that a touching drop loses in a step
constexpr float k_touchInRadii = 1.1f;      // a little slack keeps a resting drop in touch
constexpr float k_skin = 0.002f;            // metres that a swept drop stays clear of a surface
constexpr float k_tinyLength = 1e-5f;
constexpr int k_maxSlides = 3;
constexpr float k_goldenAngle = 2.3999632f;

/// Parts two drops on the same spot, in a direction that differs from pair to pair.
b2Vec2 partingDirection(int a, int b) {
    const float angle = k_goldenAngle * static_cast<float>(a + 2 * b);
    return {std::cos(angle), std::sin(angle)};
}

b2Vec2 limited(const b2Vec2& vector, float maxLength) {
    const float length = vector.Length();
    return length > maxLength ? (maxLength / length) * vector : vector;
}

template <class Visitor>
struct ProxyQuery {
    const b2BroadPhase& broadPhase;
    Visitor visit;
    bool QueryCallback(int32 proxyId) {
        visit(*static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId)));
        return true;
    }
};
}  // namespace

LiquidSystem::LiquidSystem(b2World* world, const LiquidSettings& settings) : world(world), settings(settings) {
    drops.reserve(settings.maxCount);
}

void LiquidSystem::createParticle(const b2Vec2& position, const b2Vec2& velocity, float lifetime,
                                  ParticleContactCallbacksInterface* callbacks) {
    if (settings.maxCount <= 0 || !position.IsValid() || !velocity.IsValid()) return;
    if (getParticleCount() == settings.maxCount) drops.erase(drops.begin());
    drops.push_back({position, velocity, lifetime, callbacks});
}

void LiquidSystem::step(float dt) {
    if (dt <= 0.0f) return;
    age(dt);
    for (Drop& drop : drops) drop.velocity += dt * world->GetGravity();
    findPairs();
    applyPressure();
    applyDamping();
    for (int i = 0; i < getParticleCount(); ++i) move(i, dt);
}

void LiquidSystem::age(float dt) {
    for (Drop& drop : drops) drop.secondsLeft -= dt;
    std::erase_if(drops, [dt](const Drop& drop) { return drop.secondsLeft < 0.5f * dt; });
}

void LiquidSystem::findPairs() {
    leftToRight.resize(drops.size());
    std::iota(leftToRight.begin(), leftToRight.end(), 0);
    std::ranges::sort(leftToRight, {}, [this](int i) { return drops[i].position.x; });

    const float reach = k_reachInRadii * settings.radius;
    pairs.clear();
    for (auto a = leftToRight.begin(); a != leftToRight.end(); ++a) {
        for (auto b = a + 1; b != leftToRight.end(); ++b) {
            const b2Vec2 offset = drops[*b].position - drops[*a].position;
            if (offset.x >= reach) break;
            if (offset.LengthSquared() >= reach * reach) continue;
            const float distance = offset.Length();
            const b2Vec2 direction = distance > k_tinyLength ? (1.0f / distance) * offset : partingDirection(*a, *b);
            pairs.push_back({*a, *b, direction, 1.0f - distance / reach});
        }
    }
}

void LiquidSystem::applyPressure() {
    for (Drop& drop : drops) {
        drop.density = drop.nearDensity = 0.0f;
        drop.push.SetZero();
    }
    for (const Pair& pair : pairs) {
        const float weight = pair.closeness * pair.closeness;
        for (const int i : {pair.a, pair.b}) {
            drops[i].density += weight;
            drops[i].nearDensity += weight * pair.closeness;
        }
    }
    for (const Pair& pair : pairs) {
        Drop& a = drops[pair.a];
        Drop& b = drops[pair.b];
        const float pressure = k_pressure * (0.5f * (a.density + b.density) - k_restDensity);
        const float nearPressure = k_nearPressure * 0.5f * (a.nearDensity + b.nearDensity);
        const b2Vec2 push = (pressure + nearPressure * pair.closeness) * pair.closeness * pair.direction;
        a.push -= push;
        b.push += push;
    }
    for (Drop& drop : drops) drop.velocity += limited(drop.push, k_maxPush);
}

void LiquidSystem::applyDamping() {
    for (const Pair& pair : pairs) {
        Drop& a = drops[pair.a];
        Drop& b = drops[pair.b];
        // The drops of a fresh burst are on their way apart: they would otherwise leave as one lump.
        if (pair.closeness >= 1.0f) continue;
        const b2Vec2 relative = a.velocity - b.velocity;
        const float closingSpeed = std::max(b2Dot(relative, pair.direction), 0.0f);
        const b2Vec2 loss = k_approachDamping * closingSpeed * pair.direction + settings.viscosity * relative;
        a.velocity -= 0.5f * pair.closeness * loss;
        b.velocity += 0.5f * pair.closeness * loss;
    }
}

void LiquidSystem::move(int index, float dt) {
    Drop& drop = drops[index];
    const b2Vec2 velocityBefore = drop.velocity;
    const b2Vec2 travel = dt * drop.velocity;

    // A slide can turn the move in any direction, but never makes it longer.
    const float range = travel.Length() + (1.0f + k_touchInRadii) * settings.radius;
    findSurfaces({drop.position - b2Vec2(range, range), drop.position + b2Vec2(range, range)});
    drop.position = sweep(drop.position, drop.position + travel);

    findTouches(drop.position);
    b2Vec2 lift(0.0f, 0.0f);
    for (const Touch& touch : touches) {
        const float depth = settings.radius - touch.gap - b2Dot(lift, touch.outward);
        lift += std::max(depth, 0.0f) * touch.outward;
        drop.velocity -= std::min(b2Dot(drop.velocity, touch.outward), 0.0f) * touch.outward;
    }
    if (!touches.empty()) {
        drop.position = sweep(drop.position, drop.position + limited(lift, settings.radius));
        drop.velocity *= 1.0f - k_surfaceFriction;
    }
    if (drop.callbacks) reportTouches(index, velocityBefore);
}

void LiquidSystem::findSurfaces(const b2AABB& area) {
    surfaces.clear();
    auto keep = [this](const b2FixtureProxy& proxy) {
        if (proxy.fixture->IsSensor()) return;
        if (settings.filter && !settings.filter->ShouldCollide(proxy.fixture)) return;
        surfaces.push_back({proxy.fixture, proxy.childIndex});
    };
    // The world's own query does not tell which link of a chain it found.
    const b2BroadPhase& broadPhase = world->GetContactManager().m_broadPhase;
    ProxyQuery<decltype(keep)> query{broadPhase, keep};
    broadPhase.Query(&query, area);
}

b2Vec2 LiquidSystem::sweep(b2Vec2 from, b2Vec2 to) const {
    for (int slide = 0; slide < k_maxSlides; ++slide) {
        if (b2DistanceSquared(from, to) < k_tinyLength * k_tinyLength) return from;
        b2RayCastInput ray{from, to, 1.0f};
        b2Vec2 outward(0.0f, 0.0f);
        for (const Surface& surface : surfaces) {
            b2RayCastOutput hit;
            if (!surface.fixture->RayCast(&hit, ray, surface.child)) continue;
            ray.maxFraction = hit.fraction;
            outward = hit.normal;
        }
        if (outward == b2Vec2_zero) return to;

        // Backing off along the ray, not along the normal, cannot carry the drop through a neighbouring wall.
        const b2Vec2 travel = to - from;
        const float clearFraction = std::max(ray.maxFraction - k_skin / std::abs(b2Dot(travel, outward)), 0.0f);
        const b2Vec2 rest = (1.0f - clearFraction) * travel;
        from += clearFraction * travel;
        to = from + rest - b2Dot(rest, outward) * outward;
    }
    return from;
}

void LiquidSystem::findTouches(const b2Vec2& position) {
    touches.clear();
    for (const Surface& surface : surfaces) {
        const b2Shape* shape = surface.fixture->GetShape();
        b2DistanceInput input;
        input.proxyA.Set(shape, surface.child);
        input.proxyB.Set(&position, 1, 0.0f);
        input.transformA = surface.fixture->GetBody()->GetTransform();
        input.transformB.SetIdentity();
        input.useRadii = false;
        b2SimplexCache cache{};
        b2DistanceOutput nearest;
        b2Distance(&nearest, &cache, &input);

        const float gap = nearest.distance - (shape->GetType() == b2Shape::e_circle ? shape->m_radius : 0.0f);
        const bool inside = gap < k_tinyLength;  // such a drop is free to leave
        if (inside || gap > k_touchInRadii * settings.radius) continue;
        touches.push_back({surface, (1.0f / nearest.distance) * (position - nearest.pointA), gap});
    }
}

void LiquidSystem::reportTouches(int index, const b2Vec2& velocityBefore) {
    auto* listener = dynamic_cast<LiquidContactListener*>(world->GetContactManager().m_contactListener);
    if (!listener) return;
    Drop& drop = drops[index];
    const auto before = drop.touched;
    const auto holds = [](const auto& list, const Surface& surface) {
        return std::ranges::find(list, surface) != list.end();
    };

    drop.touched = {};
    for (size_t i = 0; i < std::min(touches.size(), drop.touched.size()); ++i) {
        const Touch& touch = touches[i];
        drop.touched[i] = touch.surface;
        if (holds(before, touch.surface)) continue;
        b2Fixture* fixture = touch.surface.fixture;
        LiquidContact contact{index, fixture->GetBody(), fixture, drop.position, -touch.outward, velocityBefore};
        listener->BeginLiquidContact(this, &contact);
    }
    for (const Surface& surface : surfaces) {
        if (holds(before, surface) && !holds(drop.touched, surface)) {
            listener->EndLiquidContact(surface.fixture, this, index);
        }
    }
}
