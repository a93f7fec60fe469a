/*
 * Grows a tree by recursion: each call of treeTrunk() makes one branch, hinges it to its stem and
 * sprouts children from its far end until the depth runs out. In each fixed step the wind pushes
 * the tips, and the hinge motors drive the branches back towards their resting angles.
 */
#include "world/props/Tree.h"

#include <cmath>

#include "core/GameObjectManager.h"
#include "core/Units.h"
#include "engine/base/Random.h"
#include "graphics/weather/WeatherSystem.h"
#include "level/LevelGrid.h"
#include "physics/BodyBuilder.h"
#include "physics/Joints.h"
#include "views/world/TreeRenderer.h"

namespace {
constexpr int k_generations = 3;
constexpr float k_slenderness = 0.1f;     // width to length
constexpr float k_minChildLength = 0.6f;  // of the parent's
constexpr float k_maxChildLength = 0.8f;
constexpr float k_sideways = b2_pi / 2;
constexpr float k_maxBend = toRadians(30.0f);
constexpr float k_restingBend = toRadians(0.2f);
constexpr float k_stiffnessPerGeneration = 200.0f;
}  // namespace

Tree::Tree(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world) {
    const float length = LevelGrid::s_tileSize.height;
    // The foot lies half a length down, which puts the middle of the trunk on the given position.
    const b2Vec2 root(position.x, position.y - length / 2);
    treeTrunk(GameObjectManager::getInstance()->groundBody, root, k_generations, length, 0.0f);
    addComponent<Components::TreeRenderer>(this);
}

void Tree::treeTrunk(b2Body* stem, const b2Vec2& foot, int depth, float length, float heading) {
    const b2Vec2 span = length * b2Rot(heading).GetYAxis();
    auto wood = FixtureBuilder::box({k_slenderness * length, length}).density(1.0f).friction(0.5f).restitution(0.2f);
    wood.filter(CATEGORY_DEFAULT, MASK_NONE);
    b2Body* branch = BodyBuilder(b2_dynamicBody, foot + 0.5f * span, heading).fixture(wood).build(world);
    mainBody ? addSecondaryBody(branch) : setMainBody(branch);
    // The trunk, at depth 3, gets a stiffness of 800 and an end branch, at depth 0, gets 200.
    joints.push_back({treeJoint(stem, branch, foot), k_stiffnessPerGeneration * (depth + 1)});

    const auto sprout = [&](float childHeading) {
        // Over three generations the shares multiply, so an end branch has 0.216 to 0.512 of the
        // trunk's length.
        const float childLength = length * engine::random::range(k_minChildLength, k_maxChildLength);
        treeTrunk(branch, foot + span, depth - 1, childLength, childHeading);
    };
    if (depth == 0) {
        tips.push_back(branch);
    } else if (heading != 0.0f) {
        // Headings are absolute, so the single child of a sideways branch grows straight up again.
        sprout(0.0f);
    } else {
        // An upright branch has one to three children: sometimes one upwards, and then one or two
        // sideways.
        if (engine::random::below(4) == 0) sprout(0.0f);
        if (engine::random::below(2) == 1) {
            sprout(engine::random::below(2) == 0 ? k_sideways : -k_sideways);
        } else {
            sprout(-k_sideways);
            sprout(k_sideways);
        }
    }
}

b2RevoluteJoint* Tree::treeJoint(b2Body* stem, b2Body* branch, const b2Vec2& anchor) {
    b2RevoluteJoint* joint = createRevoluteJoint(JointEnds::atWorldPoint(stem, branch, anchor));
    joint->SetLimits(-k_maxBend, k_maxBend);
    joint->EnableLimit(true);
    joint->EnableMotor(true);
    return joint;
}

void Tree::flexJoint(b2RevoluteJoint* joint, float stiffness) {
    if (std::abs(joint->GetJointAngle()) <= k_restingBend) return;
    const float bend = joint->GetJointAngle() / k_maxBend;
    // Torque and speed grow with the bend. At 15 of the 30 degrees, the motor may use half the
    // stiffness and turns back at 0.5 radians per second.
    joint->SetMaxMotorTorque(std::abs(bend) * stiffness);
    joint->SetMotorSpeed(-bend);
}

void Tree::fixedUpdate(float dt) {
    GameObject::fixedUpdate(dt);
    if (!isActive()) return;
    const engine::Vec2 wind = WeatherSystem::getInstance()->getWind();
    for (b2Body* tip : tips) tip->ApplyForceToCenter({wind.x, wind.y}, true);
    for (const Hinge& hinge : joints) flexJoint(hinge.joint, hinge.stiffness);
}
