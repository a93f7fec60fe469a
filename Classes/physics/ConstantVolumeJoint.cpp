/*
 * Treats the ring as a polygon and holds its area with one shared impulse that pushes each body
 * along outwardAt. InitVelocityConstraints reapplies the last impulse, SolveVelocityConstraints
 * corrects it from the current velocities, and SolvePositionConstraints moves the bodies
 * themselves to remove the area error that is left.
 */
#include "physics/ConstantVolumeJoint.h"

#include "physics/Joints.h"

// The area at this moment becomes the target. The other initialisers read bodies, so it must stay
// the first member.
ConstantVolumeJoint::ConstantVolumeJoint(const ConstantVolumeJointDef* def)
    : bodies(def->bodies), normals(bodies.size()), world(bodies.front()->GetWorld()), targetArea(getArea()) {
    for (size_t i = 0; i < bodies.size(); ++i) {
        const JointEnds ends{bodies[i], bodies[(i + 1) % bodies.size()]};
        edges.push_back(createSpringJoint(ends, ends.distance(), {def->frequencyHz, def->dampingRatio}));
    }
}

ConstantVolumeJoint::~ConstantVolumeJoint() {
    for (b2Joint* edge : edges) destroyJoint(edge);
}

float ConstantVolumeJoint::getArea() const {
    float doubled = 0.0f;
    for (size_t i = 0; i < bodies.size(); ++i) doubled += b2Cross(positionOf(i), positionOf(i + 1));
    return 0.5f * doubled;
}

b2Vec2 ConstantVolumeJoint::outwardAt(size_t index) const {
    // Points out of a counter-clockwise ring: at (0,0), between (0,1) and (1,0), it gives (-1,-1).
    // Adding the size first keeps index 0 from underflowing.
    return b2Cross(positionOf(index + 1) - positionOf(index + bodies.size() - 1), 1.0f);
}

void ConstantVolumeJoint::pushOutwards(float strength) {
    for (size_t i = 0; i < bodies.size(); ++i) {
        bodies[i]->ApplyLinearImpulseToCenter(0.5f * strength * outwardAt(i), false);
    }
}

void ConstantVolumeJoint::InitVelocityConstraints(float dt) {
    const bool warm = world->GetWarmStarting() && lastDt > 0.0f;
    // A step twice as long starts with twice the impulse, which keeps the force the same.
    impulse = warm ? impulse * dt / lastDt : 0.0f;
    lastDt = dt;
    pushOutwards(impulse);
}

void ConstantVolumeJoint::SolveVelocityConstraints() {
    float crossMassSum = 0.0f;
    float dotMassSum = 0.0f;
    for (size_t i = 0; i < bodies.size(); ++i) {
        const b2Vec2 outward = outwardAt(i);
        crossMassSum += outward.LengthSquared() / bodies[i]->GetMass();
        dotMassSum += b2Dot(outward, bodies[i]->GetLinearVelocity());
    }
    if (crossMassSum < b2_epsilon) return;
    // Pushing by half of lambda along each outward vector changes dotMassSum by lambda *
    // crossMassSum / 2, so this value brings it to zero.
    const float lambda = -2.0f * dotMassSum / crossMassSum;
    impulse += lambda;
    pushOutwards(lambda);
}

bool ConstantVolumeJoint::SolvePositionConstraints() {
    float perimeter = 0.0f;
    for (size_t i = 0; i < bodies.size(); ++i) {
        const b2Vec2 edge = positionOf(i + 1) - positionOf(i);
        const float length = edge.Length() < b2_epsilon ? 1.0f : edge.Length();
        normals[i] = b2Cross(edge, 1.0f / length);
        perimeter += length;
    }

    // The half makes up for adding two normals below: with 0.4 of area lacking and a perimeter of
    // 4 this is 0.05, and a body on a straight stretch moves 0.1.
    const float extrusion = 0.5f * (targetArea - getArea()) / perimeter;
    bool solved = true;
    for (size_t i = 0; i < bodies.size(); ++i) {
        const size_t next = (i + 1) % bodies.size();
        b2Vec2 move = extrusion * (normals[i] + normals[next]);
        const float distance = move.Length();
        if (distance > b2_maxLinearCorrection) move *= b2_maxLinearCorrection / distance;
        if (distance > b2_linearSlop) solved = false;
        bodies[next]->SetTransform(positionOf(next) + move, bodies[next]->GetAngle());
    }
    return solved;
}
