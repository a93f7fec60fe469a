#pragma once

#include <deque>
#include <vector>

#include "physics/PolygonCut.h"
#include "physics/Queries.h"

/// Carries out blasts: a fan of rays hurts and pushes what it reaches, and cuts breakable bodies into debris.
class ExplosionManager {
public:
    struct ExplosionStruct {
        b2Vec2 position;
        float radius;
        float power;  ///< the damage of one ray at 1 m; it falls with the square of the distance
        int rays;
        bool implode;  ///< pulls instead of pushing
    };

    explicit ExplosionManager(b2World* world) : world(world) {}

    /// Alarms the enemies in reach at once; the blast itself follows the next physics step. Contacts may call it.
    void explode(const b2Vec2& position, float radius = 3.0f, float power = 25.0f, int rays = 32, bool implode = false);
    void update();

    /// Whether a blast has gone off since the flag was last cleared.
    bool isExploding() const { return exploding; }
    void setExploding(bool value) { exploding = value; }

    static void applyBlastImpulse(b2Body* body, const b2Vec2& centre, const b2Vec2& point, float power, bool implode);

private:
    void explodeAux(const ExplosionStruct& explosion);
    void castBlastRay(const b2Vec2& direction);
    void flash();
    bool cutUp(const RayHit& hit);
    bool cutAlong(const b2Vec2& from, const b2Vec2& to, const b2Vec2& hitPoint);
    bool splitObj(b2Fixture* fixture, const b2Vec2& entry, const b2Vec2& exit, const b2Vec2& hitPoint);
    b2Body* createPiece(b2Fixture* source, const PolygonCut::Outline& outline);
    void removeCutFixture(b2Fixture* fixture);
    void push(b2Body* body, const b2Vec2& point) const;
    void hurt(GameObject* object) const;

    b2World* world;
    std::deque<ExplosionStruct> queue;
    ExplosionStruct current{};
    std::vector<b2Fixture*> cutFixtures;  // what the present ray may still cut: the fixture it hit, then its pieces
    engine::Weak<GameObject> lastFlash;
    bool exploding = false;
};
