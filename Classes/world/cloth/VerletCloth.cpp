/*
 * Simulates a cloth by Verlet integration, where the speed of a particle is the distance between
 * its present and its previous position. An update relaxes the springs several times and then
 * moves the particles, so what the springs corrected also counts as motion. Springs point into the
 * particle vector: the whole grid is made before the first spring, and the vector must not grow
 * afterwards.
 */
#include "world/cloth/VerletCloth.h"

#include "engine/base/Random.h"

namespace {
constexpr float k_particleMass = 0.01f;
constexpr float k_gravity = 9.8f;
constexpr float k_damping = 3.0f;
constexpr float k_maxForce = 300.0f;
constexpr float k_minStiffness = 0.9f;
constexpr float k_minForceShare = 0.5f;
constexpr int k_relaxationPasses = 4;
}

void Particle::set(float particleMass, const b2Vec2& at, const b2Vec2& displacement) {
    mass = particleMass;
    // Without mass, force and damping have no effect, but gravity still does.
    invMass = mass > 0.0f ? 1.0f / mass : 0.0f;
    position = previousPosition = at;
    velocity = displacement;
    force.SetZero();
    pinned = false;
}

void Particle::update(float dt) {
    if (pinned) return;
    velocity = position - previousPosition;
    previousPosition = position;
    // Shortens the force and keeps its direction: 600 is halved to 300.
    if (force.LengthSquared() > k_maxForce * k_maxForce) force *= k_maxForce / force.Length();
    const b2Vec2 acceleration = invMass * (force - k_damping * velocity) - b2Vec2(0.0f, k_gravity);
    // The velocity is already the distance of one step, so only the acceleration is scaled by the
    // time.
    position += velocity + 0.5f * dt * dt * acceleration;
    force.SetZero();
}

Spring::Spring(Particle* a, Particle* b, float stiffness)
    : particleA(a),
      particleB(b),
      restLength(b2Distance(a->position, b->position)),
      weightA(a->pinned ? 0.0f : 1.0f),
      weightB(b->pinned ? 0.0f : 1.0f) {
    // Next to a pinned particle the free one takes the whole correction, whatever the stiffness.
    // Two pinned ones both stay put.
    if (a->pinned || b->pinned) return;
    // Equal masses at stiffness 0.9 get 0.45 each, so one pass removes 90 percent of the error.
    weightA = stiffness * a->invMass / (a->invMass + b->invMass);
    weightB = stiffness * b->invMass / (a->invMass + b->invMass);
}

void Spring::update() {
    const b2Vec2 span = particleA->position - particleB->position;
    const float length = span.Length();
    // Without a length there is no direction to push in, and the next line would divide by zero.
    if (length == 0.0f) return;
    // Rest length 1 and length 2 give minus half the span, which pulls the ends together.
    const b2Vec2 correction = (restLength - length) / length * span;
    particleA->position += weightA * correction;
    particleB->position -= weightB * correction;
}

VerletCloth::VerletCloth(const b2Vec2& point, int columnCount, int rowCount, float gap)
    : columns(columnCount), rows(rowCount), spacing(gap) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            particles.emplace_back(k_particleMass, restPosition(point, column, row)).pinned = column == 0;
    }
    // Pinning must be done by now, since a spring reads it only when it is made. Linking right and
    // up gives each neighbouring pair one spring.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (column + 1 < columns) connect(at(column, row), at(column + 1, row));
            if (row > 0) connect(at(column, row), at(column, row - 1));
        }
    }
}

b2Vec2 VerletCloth::restPosition(const b2Vec2& point, int column, int row) const {
    return point + spacing * b2Vec2(static_cast<float>(column) + 0.5f, static_cast<float>(-row));
}

void VerletCloth::connect(Particle& a, Particle& b) {
    springs.emplace_back(&a, &b, engine::random::range(k_minStiffness, 1.0f));
}

void VerletCloth::update(float dt) {
    for (int pass = 0; pass < k_relaxationPasses; ++pass) {
        for (Spring& spring : springs) spring.update();
    }
    for (Particle& particle : particles) particle.update(dt);
}

void VerletCloth::addForce(const b2Vec2& force) {
    for (Particle& particle : particles) particle.addForce(engine::random::range(k_minForceShare, 1.0f) * force);
}

void VerletCloth::updatePos(const b2Vec2& point) {
    for (int row = 0; row < rows; ++row) at(0, row).position = restPosition(point, 0, row);
}

void VerletCloth::respawn(const b2Vec2& point) {
    const b2Vec2 offset = restPosition(point, 0, 0) - at(0, 0).position;
    for (Particle& particle : particles) {
        particle.position += offset;
        // Equal positions mean no speed; otherwise the jump itself would fling the cloth.
        particle.previousPosition = particle.position;
    }
}
