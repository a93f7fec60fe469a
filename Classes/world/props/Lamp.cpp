/*
 * Hangs a dynamic lamp body from a static anchor by two chains of small links, with a spotlight
 * attached that shines down. The lamp is the main body, so it lies below the point where the
 * object was placed, and that point holds the anchor. The main body must exist before the chains,
 * which end in it.
 */
#include "world/props/Lamp.h"

#include "core/GameObjectManager.h"
#include "physics/BodyBuilder.h"
#include "physics/Joints.h"
#include "world/lights/SpotLightGameObject.h"

namespace {

constexpr float k_drop = 1.0f;  // metres below the anchor
const b2Vec2 k_size(0.4f, 0.1f);
constexpr float k_density = 11.0f;
constexpr float k_linearDamping = 0.8f;
constexpr float k_angularDamping = 0.7f;

constexpr int k_linksPerChain = 4;
// Links start at 1/6 to 4/6 of the drop, and the last hinge bridges the remaining third.
constexpr float k_linkSpacing = k_drop / 6;
constexpr float k_linkRadius = 0.05f;
constexpr float k_linkDamping = 0.0005f;

constexpr float k_lightReach = 4.0f;
constexpr float k_lightCone = b2_pi / 4;

// The pivot is the upper body's centre, so both chains start from one point on the anchor and
// spread to the lamp's width.
void hinge(b2Body* upper, b2Body* lower) {
    b2RevoluteJoint* joint = createRevoluteJoint(JointEnds::atWorldPoint(upper, lower, upper->GetPosition()));
    joint->SetLimits(-b2_pi / 2, b2_pi / 2);
    joint->EnableLimit(true);
}

}  // namespace

Lamp::Lamp(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world) {
    setMainBody(BodyBuilder(b2_dynamicBody, position - b2Vec2(0.0f, k_drop))
                    .linearDamping(k_linearDamping)
                    .angularDamping(k_angularDamping)
                    .fixture(FixtureBuilder::box(k_size).density(k_density))
                    .build(world));
    b2Body* anchor = BodyBuilder(b2_staticBody, position).build(world);
    addSecondaryBody(anchor);
    createRopes(anchor);
    createLight();
}

void Lamp::createRopes(b2Body* anchor) {
    createChain(anchor, k_size.x / 2);
    createChain(anchor, -k_size.x / 2);
}

void Lamp::createChain(b2Body* anchor, float sideOffset) {
    auto shape = FixtureBuilder::circle(k_linkRadius).friction(0.5f).restitution(0.5f).density(0.5f);
    shape.filter(CATEGORY_DEFAULT, MASK_ALL, GROUP_PLAYER);

    b2Body* above = anchor;
    for (int i = 1; i <= k_linksPerChain; ++i) {
        const b2Vec2 place = anchor->GetPosition() + b2Vec2(sideOffset, -i * k_linkSpacing);
        b2Body* link =
            BodyBuilder(b2_dynamicBody, place).fixedRotation().linearDamping(k_linkDamping).fixture(shape).build(world);
        addSecondaryBody(link);
        if (above == anchor) {
            hinge(anchor, link);
        } else {
            // A rope joint caps the distance but lets the links come closer, so the chain can go
            // slack.
            createRopeJoint({above, link}, k_linkSpacing);
        }
        above = link;
    }
    hinge(above, mainBody);
}

void Lamp::createLight() {
    auto* light = GameObjectManager::getInstance()->createObject<SpotLightGameObject>("SpotLight", b2Vec2_zero);
    if (!light) return;
    // Replaces the opening angle from the profile with 45 degrees, 22.5 to either side of the
    // axis.
    light->fov = k_lightCone;
    // A quarter turn clockwise points the cone's axis straight down while the lamp hangs level.
    light->attachTo(this, nullptr, -b2_pi / 2);
    light->resize(k_lightReach);
    light->setColor(0.1f, 1.0f, 0.1f, 1.0f);
}
