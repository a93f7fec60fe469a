/*
 * Lets callers search a Box2D world with plain functions in place of callback classes. The ray and
 * box searches each have one basic function that runs the caller's report during the search, and
 * the other searches go through these. The box helpers read shapes and transforms directly,
 * without the broad-phase.
 */
#include "physics/Queries.h"

#include "core/GameObject.h"

namespace {

class RayCallback : public b2RayCastCallback {
public:
    explicit RayCallback(const std::function<float(const RayHit&)>& report) : report(report) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        return report({fixture, point, normal, fraction});
    }

private:
    // Held by reference, so the function must outlive the callback; both users keep the callback
    // on the stack for a single search.
    const std::function<float(const RayHit&)>& report;
};

class BoxCallback : public b2QueryCallback {
public:
    explicit BoxCallback(const std::function<bool(b2Fixture*)>& report) : report(report) {}

    bool ReportFixture(b2Fixture* fixture) override { return report(fixture); }

private:
    const std::function<bool(b2Fixture*)>& report;
};

}  // namespace

void rayCast(const b2World* world, const b2Vec2& from, const b2Vec2& to,
             const std::function<float(const RayHit&)>& report) {
    const b2Vec2 ray = to - from;
    // Box2D asserts that a ray has a length, and IsValid() turns away NaN and infinite
    // coordinates.
    if (!ray.IsValid() || ray.LengthSquared() <= 0.0f) return;
    RayCallback callback(report);
    world->RayCast(&callback, from, to);
}

std::optional<RayHit> rayCastClosest(const b2World* world, const b2Vec2& from, const b2Vec2& to,
                                     const std::function<bool(b2Fixture*)>& accepts) {
    std::optional<RayHit> closest;
    rayCast(world, from, to, [&](const RayHit& hit) {
        if (!accepts(hit.fixture)) return -1.0f;
        closest = hit;
        // Clipping the ray here means that later hits can only be nearer, so the last one stored
        // is the closest. After a hit at 0.4, a fixture at 0.6 no longer counts.
        return hit.fraction;
    });
    return closest;
}

void queryAABB(const b2World* world, const b2AABB& box, const std::function<bool(b2Fixture*)>& report) {
    BoxCallback callback(report);
    world->QueryAABB(&callback, box);
}

std::vector<b2Fixture*> queryFixtures(const b2World* world, const b2AABB& box) {
    std::vector<b2Fixture*> fixtures;
    queryAABB(world, box, [&](b2Fixture* fixture) {
        // A chain is reported once for each of its edges.
        const bool known = fixture->GetType() == b2Shape::e_chain && std::ranges::count(fixtures, fixture) > 0;
        if (!known) fixtures.push_back(fixture);
        return true;
    });
    return fixtures;
}

ObjectSet<> queryGameObjects(const b2World* world, const b2AABB& box) {
    ObjectSet<> objects;
    queryAABB(world, box, [&](b2Fixture* fixture) {
        objects.insert(ownerOf(fixture));
        return true;
    });
    return objects;
}

b2AABB fixtureBox(const b2Fixture* fixture) {
    const b2Shape* shape = fixture->GetShape();
    const b2Transform& transform = fixture->GetBody()->GetTransform();
    b2AABB box;
    // The first child fills the box, because a new b2AABB is uninitialised and combining with it
    // would give garbage.
    shape->ComputeAABB(&box, transform, 0);
    for (int child = 1; child < shape->GetChildCount(); ++child) {
        b2AABB childBox;
        shape->ComputeAABB(&childBox, transform, child);
        box.Combine(childBox);
    }
    return box;
}

std::optional<b2AABB> solidBox(const b2Body* body) {
    std::optional<b2AABB> box;
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // Sensors are left out, so a body that has nothing else yields no box.
        if (fixture->IsSensor()) continue;
        const b2AABB own = fixtureBox(fixture);
        if (box) {
            box->Combine(own);
        } else {
            box = own;
        }
    }
    return box;
}

void wakeOverlapping(const b2Body* body) {
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        queryAABB(body->GetWorld(), fixtureBox(fixture), [](b2Fixture* other) {
            // Waking a body moves no broad-phase proxy, so it can be done inside the query. The
            // search may also report the body's own fixtures, which wakes it too if it is dynamic.
            if (other->GetBody()->GetType() == b2_dynamicBody) other->GetBody()->SetAwake(true);
            return true;
        });
    }
}
