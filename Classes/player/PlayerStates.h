#pragma once

#include "ai/FSMComponent.h"
#include "ai/State.h"
#include "player/Character.h"

namespace FSMachine {

/// The player's thirteen states. The messages by which they change also drive his animations and his held items.
class StatePlayerFSM : public State<Character> {
public:
    explicit StatePlayerFSM(Character* player);
};

}

namespace Components {
using PlayerFSMComponent = FSMComponent<FSMachine::StatePlayerFSM>;
}
