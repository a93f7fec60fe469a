#pragma once

class GameObject;
class Profile;

/// The clock of something that goes off every "delay" seconds. It starts at "initialTime", so that neighbours can be
/// put out of step, and is saved with its owner.
class RepeatTimer {
public:
    RepeatTimer(GameObject& owner, const Profile& profile);

    /// True, and starts again, when the delay is over.
    bool advance(float dt);

private:
    float delay;
    float elapsed;
};
