/*
 * Counts up to the delay. Bind() gets the address of elapsed, so the timer has to stay where it
 * was built.
 */
#include "enemies/RepeatTimer.h"

#include "core/GameObject.h"
#include "core/Profile.h"

RepeatTimer::RepeatTimer(GameObject& owner, const Profile& profile)
    : delay(profile.getDefaultAttributeForKeyAsFloat("delay")),
      elapsed(profile.getDefaultAttributeForKeyAsFloat("initialTime")) {
    owner.Bind("attrib_initialTime", &elapsed);
}

bool RepeatTimer::advance(float dt) {
    elapsed += dt;
    if (elapsed < delay) return false;
    // The excess is dropped: with a delay of 1, reaching 1.05 restarts at 0.
    elapsed = 0.0f;
    return true;
}
