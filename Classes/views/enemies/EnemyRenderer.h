#pragma once

#include <string>
#include <vector>

#include "views/ExploitableRenderComponent.h"
#include "views/enemies/EnemyDepths.h"

namespace Components {

/// An enemy's sprite, which changes its animation on the messages that the enemy's states send.
class EnemyRenderer : public ExploitableRenderComponent {
public:
    enum Repeat { Once, Loop };

    struct Cue {
        int message;
        std::string animation;  ///< an empty name changes nothing
        Repeat repeat = Loop;
    };

    /// It starts with the animation of the first cue.
    EnemyRenderer(GameObject* owner, const Profile* profile, int z, std::vector<Cue> cues);

    void receiveMessage(int id, const MessageArgs& args) override;

protected:
    /// Hears each message that arrives while the view is enabled, ahead of its cue.
    virtual void react(int /*message*/) {}
    /// Plays the message's cue, unless its animation is the current one.
    void showCue(int message);

private:
    std::vector<Cue> cues;
    std::string currentAnimation;
};

}
