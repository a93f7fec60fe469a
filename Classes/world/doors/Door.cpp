/*
 * Drives a door with two states whose hooks call its virtual methods: open or close on entering a
 * state, opening or closing at each fixed step in it. Derived doors override the latter to move,
 * while the base only plays the sounds.
 */
#include "world/doors/Door.h"

#include <cmath>

#include "core/Profile.h"
#include "core/Sound.h"

namespace {

constexpr char k_sound[] = "sounds/door.wav";
constexpr float k_openingHeardWithin = 100.0f;  // square metres
constexpr float k_closingHeardWithin = 70.0f;
constexpr float k_silentClosingSeconds = 10.0f;  // of a level: its doors all start by closing
constexpr float k_angleTolerance = 1e-5f;

}

FSMachine::DoorFSM::DoorFSM(Door* door, bool startsOpen) : State("STATE_DOOR_FSM", door) {
    State* stateOpen =
        addState("STATE_DOOR_OPEN", Hooks{
                                        .enter = [](State& state) { state.owner->open(); },
                                        .fixedUpdate = [](State& state) { state.owner->opening(state.lastFixedStep); },
                                    });
    State* stateClose =
        addState("STATE_DOOR_CLOSE", Hooks{
                                         .enter = [](State& state) { state.owner->close(); },
                                         .fixedUpdate = [](State& state) { state.owner->closing(state.lastFixedStep); },
                                     });
    // A message that asks for the state the door is already in has no transition, so it does not
    // play the sound again. A toggle leads to the other state from either side.
    stateOpen->addMessageTransitions({{MESSAGE_TURN_OFF, stateClose}, {MESSAGE_TOGGLE, stateClose}});
    stateClose->addMessageTransitions({{MESSAGE_TURN_ON, stateOpen}, {MESSAGE_TOGGLE, stateOpen}});
    // Set ahead of start, so that isClosed has something to compare with once there is a current
    // state.
    closed = stateClose;
    start(startsOpen ? stateOpen : stateClose);
}

Door::Door(const Profile* profile, const b2Vec2& position, bool serializable, b2World* world)
    : GameObject(profile, position, serializable, world),
      stateMachine(
          addComponent<Components::DoorFSMComponent>(this, profile->getDefaultAttributeForKeyAsBool("activated"))) {}

void Door::open() {
    playSoundNearTarget(k_sound, getWorldPos(), k_openingHeardWithin);
}

void Door::close() {
    if (time > k_silentClosingSeconds) playSoundNearTarget(k_sound, getWorldPos(), k_closingHeardWithin);
}

bool Door::isUpright(float radians) {
    // Upside down counts as upright too. The tolerance is for angles that rounding has moved
    // slightly off 0 or pi.
    return std::abs(radians) < k_angleTolerance || std::abs(radians - b2_pi) < k_angleTolerance;
}
