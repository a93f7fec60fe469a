#pragma once

#include <array>

#include "ai/State.h"
#include "core/GameObject.h"

/// A spiked block that darts at the player when he lines up with it, and then creeps home.
class SpikeBlock : public GameObject {
public:
    SpikeBlock(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world);

    void fixedUpdate(float dt) override;
    void BeginContact(b2Contact* contact) override;
    bool obstructPathfinding() const override { return true; }

private:
    using State = FSMachine::State<SpikeBlock>;
    enum Direction { Up, Right, Down, Left };

    void initFSM();
    void updateLimits();
    void onFixedUpdateIdle();
    void onFixedUpdateGoToTarget(float dt);
    void onFixedUpdateGoToRest(float dt);
    /// True, without moving, once the destination is within one step.
    bool approach(const b2Vec2& destination, float stepLength);
    void moveTo(const b2Vec2& place);

    const b2Vec2 restPos;
    std::array<b2Vec2, 4> limits;  // how far it can go in each direction
    Direction direction = Up;
    State fsm{"MAIN_FSM", this};
    State* stateIdle = nullptr;
    State* stateGoToTarget = nullptr;
    State* stateGoToRest = nullptr;
};
