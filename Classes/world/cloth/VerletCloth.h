#pragma once

#include <box2d/b2_math.h>

#include <vector>

/// A point mass of a cloth.
struct Particle {
    Particle() = default;
    Particle(float particleMass, const b2Vec2& at) { set(particleMass, at, b2Vec2_zero); }

    void set(float particleMass, const b2Vec2& at, const b2Vec2& displacement);
    void addForce(const b2Vec2& added) { force += added; }
    void update(float dt);

    float mass = 1.0f;
    float invMass = 1.0f;
    b2Vec2 position{0.0f, 0.0f};
    b2Vec2 previousPosition{0.0f, 0.0f};
    b2Vec2 velocity{0.0f, 0.0f};  // metres a step
    bool pinned = false;
    b2Vec2 force{0.0f, 0.0f};
};

/// Keeps two particles as far apart as they were when it was made.
class Spring {
public:
    Spring(Particle* a, Particle* b, float stiffness);

    void update();

private:
    Particle* particleA;
    Particle* particleB;
    float restLength;
    float weightA;
    float weightB;
};

/// A grid of particles and springs that hangs from its first column. It knows nothing of the physics world.
class VerletCloth {
public:
    VerletCloth(const b2Vec2& point, int columnCount, int rowCount, float gap);
    VerletCloth(const VerletCloth&) = delete;
    VerletCloth& operator=(const VerletCloth&) = delete;

    void update(float dt);
    /// Each particle takes between half and all of the force, which makes the cloth flutter.
    void addForce(const b2Vec2& force);
    /// Moves the pinned column; the rest trails after it.
    void updatePos(const b2Vec2& point);
    /// Moves the whole cloth, and stops it.
    void respawn(const b2Vec2& point);

    int getColumns() const { return columns; }
    int getRows() const { return rows; }
    /// Row by row.
    const std::vector<Particle>& getParticles() const { return particles; }

private:
    Particle& at(int column, int row) { return particles[row * columns + column]; }
    b2Vec2 restPosition(const b2Vec2& point, int column, int row) const;
    void connect(Particle& a, Particle& b);

    int columns;
    int rows;
    float spacing;
    std::vector<Particle> particles;
    std::vector<Spring> springs;
};
