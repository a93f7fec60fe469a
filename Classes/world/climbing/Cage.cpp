/*
 * Hangs a dynamic ball by its top from the last knot of a rope. Linking a rope creates the joint
 * and unlinking it destroys the joint, while each fixed step puts the ball to sleep if the rope is
 * out of range.
 */
#include "world/climbing/Cage.h"

#include "core/Profile.h"
#include "physics/BodyBuilder.h"
#include "physics/Joints.h"
#include "views/SpriteRenderer.h"
#include "world/climbing/Rope.h"

Cage::Cage(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world), radius(profile->getDefaultAttributeForKeyAsFloat("radius")) {
    const auto ball = FixtureBuilder::circle(radius).density(1.0f).filter(FILTER_FLYING_ENEMY);
    setMainBody(BodyBuilder(b2_dynamicBody, position).fixture(ball).build(world));
    addComponent<Components::SpriteRenderer>(this, profile, 1);
}

void Cage::preFixedUpdate(float dt) {
    GameObject::preFixedUpdate(dt);
    // A rope that is out of range holds nothing, and no floor would stop the cage.
    if (rope && !rope->isInRange()) mainBody->SetAwake(false);
}

void Cage::addLinkedObject(GameObject* object) {
    auto* newRope = dynamic_cast<Rope*>(object);
    if (newRope && newRope != rope) {
        // There is room for one joint only, so the old rope has to go before the new one is
        // stored.
        if (rope) removeLinkedObject(rope);
        rope = newRope;
        const std::vector<b2Body*>& knots = rope->getKnots();
        // The ball is held at its top, {0, radius} from its centre. A rope without knots is
        // remembered but gives no joint.
        joint =
            knots.empty() ? nullptr : createRevoluteJoint({mainBody, knots.back(), {0.0f, radius}, b2Vec2_zero, true});
    }
    GameObject::addLinkedObject(object);
}

void Cage::removeLinkedObject(GameObject* object) {
    if (rope && object == rope) {
        if (joint) destroyJoint(joint);
        rope.reset();
    }
    GameObject::removeLinkedObject(object);
}
