/*
 * Reaches the delegate through the agent, which must therefore outlive the goal's use.
 */
#include "ai/steering/Goal.h"

#include "ai/steering/Agent.h"

AgentDelegate& Goal::delegate() const {
    return *agent->getDelegate();
}

void Goal::reportMotion(bool moving) const {
    if (moving) {
        delegate().onMove();
    } else {
        delegate().onStop();
    }
}
