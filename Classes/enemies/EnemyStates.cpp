/*
 * Times how long an enemy stays hurt before it recovers.
 */
#include "enemies/EnemyStates.h"

namespace {
constexpr float k_hurtSeconds = 1.0f;
}

void FSMachine::StateEnemyHurt::onFixedUpdateFunc() {
    if (timeInState < k_hurtSeconds) return;
    // Cleared before the message goes out, so whatever reacts to it finds the enemy no longer
    // hurt.
    owner->hurtFlag = false;
    sendMessage(recoveredMessage);
}
