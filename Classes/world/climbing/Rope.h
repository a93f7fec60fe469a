#pragma once

#include "core/ActionableGameObject.h"

class b2DistanceJoint;

/// A hanging chain of knots. A climber hangs from the knot he is at and from the neighbour he is moving towards.
class Rope : public ActionableGameObject {
public:
    Rope(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);
    ~Rope() override;

    /// Hangs the object from the knot that it last touched.
    void attach(GameObject* newClimber);
    /// One step up (a positive input) or down.
    void climb(GameObject* who, float input);
    void detach(GameObject* who);
    bool isPartOfChain(const b2Joint* joint) const;
    /// Top first.
    const std::vector<b2Body*>& getKnots() const { return getBodies(); }

    void update(float dt) override;
    void setEnable(bool value) override;
    void receiveMessage(int messageId, const MessageArgs& args) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    ACTUATOR_BUTTON getActuatorButton() const override { return ACTUATOR_BUTTON_VERTICAL; }
    bool action(GameObject* actuator, ACTUATOR_BUTTON button, bool starts) override;
    /// None: every knot is one, so the rope tells the actuator itself.
    b2Fixture* getTrigger() const override { return nullptr; }

private:
    /// A joint from the climber to a knot.
    struct Grip {
        b2DistanceJoint* joint = nullptr;
        b2Body* knot = nullptr;
    };

    b2Body* findPreviousKnot() const;
    b2Body* findNextKnot() const;
    void hold(Grip& grip, b2Body* knot, float knotSpacings);
    void updateGrips();
    void shakeOffClimber();

    std::vector<b2Joint*> joints;
    engine::Weak<GameObject> climber;
    b2Body* touchedKnot = nullptr;
    std::size_t currentKnot = 0;
    float offset = 0.0f;  // from the current knot, in knot spacings; positive is down
    Grip currentGrip;
    Grip neighbourGrip;
    bool grabbing = false;
};
