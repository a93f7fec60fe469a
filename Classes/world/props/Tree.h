#pragma once

#include "core/GameObject.h"

class b2RevoluteJoint;

/// A tree grown at random, whose branches hang on springy hinges and bend in the wind. Nothing collides with it.
class Tree : public GameObject {
public:
    Tree(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void fixedUpdate(float dt) override;

    /// The end branches.
    std::vector<b2Body*> tips;

private:
    struct Hinge {
        b2RevoluteJoint* joint;
        float stiffness;
    };

    /// Grows a branch from a point of another, with `depth` generations of branches above it.
    void treeTrunk(b2Body* stem, const b2Vec2& foot, int depth, float length, float heading);
    static b2RevoluteJoint* treeJoint(b2Body* stem, b2Body* branch, const b2Vec2& anchor);
    static void flexJoint(b2RevoluteJoint* joint, float stiffness);

    std::vector<Hinge> joints;
};
