#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// A change to a node over a time. One action runs on one node at a time; it may be run again once it is over.
class Action : public Counted {
public:
    explicit Action(float seconds) : duration(seconds > 0.0f ? seconds : 0.0f) {}

    /// Overrides call the base, then note what they start from.
    virtual void start(Node* node);
    /// Shows the state at a progress of 0 to 1 (a little beyond under some eases).
    virtual void update(float progress) = 0;
    /// Called when the action has run to its end, not when it is stopped early.
    virtual void stop() {}
    /// Called when the action is stopped early, which may be from inside its own update.
    virtual void halt() {}
    /// The action that undoes this one; null, and logged, where there is none.
    virtual Action* reversed() const;

    virtual void step(float dt);
    virtual bool isDone() const;

    float getDuration() const { return duration; }
    Node* getTarget() const { return target; }
    void setTag(int value) { tag = value; }
    int getTag() const { return tag; }

protected:
    Node* target = nullptr;
    float duration;
    double elapsed = 0.0;

private:
    int tag = -1;
};

}
