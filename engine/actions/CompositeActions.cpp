/*
 * Combines actions into sequences, parallels, loops and eases. A composite turns its own progress
 * back into seconds, and showAt() turns those into the progress of a part, so parts are driven by
 * start(), update() and stop() and not by their own step(). A part may halt the whole from inside
 * its update, so the loops check the halted flag before they go on. The functions at the end wrap
 * these classes for callers.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/actions/Rounding.h"
#include "engine/platform/Log.h"

namespace engine::act {
namespace {
constexpr float k_exponentialSteepness = 10.0f;
constexpr float k_backOvershoot = 1.70158f;

/// An action made of others.
class Composite : public Action {
public:
    // Null entries are dropped here. The duration of 0 is a starting value, which Sequence,
    // Parallel and Ease replace once the parts are known.
    explicit Composite(const std::vector<Action*>& actions) : Action(0.0f) {
        for (Action* action : actions) {
            if (action) parts.emplace_back(action);
        }
    }

    void start(Node* node) override {
        Action::start(node);
        halted = false;
    }

    void halt() override {
        halted = true;
        // This reaches every part, including those not yet started and those already over.
        for (Action* part : parts) part->halt();
    }

protected:
    /// Shows a part as it is `seconds` after its start; true when that ends it.
    static bool showAt(Action& part, double seconds) {
        const bool over = hasReached(seconds, part.getDuration());
        part.update(over ? 1.0f : part.getDuration() > 0.0f ? static_cast<float>(seconds / part.getDuration()) : 0.0f);
        if (over) part.stop();
        return over;
    }

    /// At the end, past the end of every part, whatever the rounding.
    double secondsAt(float progress) const { return progress >= 1.0f ? 2.0 * duration : progress * duration; }

    std::vector<Action*> reversedParts() const {
        std::vector<Action*> result;
        // An action that cannot be reversed gives null here, which the new composite then leaves
        // out.
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) result.push_back((*part)->reversed());
        return result;
    }

    std::vector<Ref<Action>> parts;
    bool halted = false;
};

class Sequence : public Composite {
public:
    explicit Sequence(const std::vector<Action*>& steps) : Composite(steps) {
        for (const Action* part : parts) duration += part->getDuration();
    }

    void start(Node* node) override {
        Composite::start(node);
        current = 0;
        currentBegins = 0.0;
        currentStarted = false;
    }

    void update(float progress) override {
        const double now = std::max(secondsAt(progress), 0.0);
        // One update can pass through several steps. With steps of 0.5, 0 and 1 seconds, a
        // progress of 0.5 means 0.75 seconds: the first two finish, and the third starts and is
        // shown at 0.25.
        while (current < parts.size() && !halted) {
            Action& part = *parts[current];
            // A step starts only when its turn comes, so it reads the node as the steps before it
            // left it.
            if (!std::exchange(currentStarted, true)) part.start(target);
            // If an ease moves the progress back before this step's beginning, the step is shown
            // at 0; finished steps are not reopened.
            if (!showAt(part, std::max(now - currentBegins, 0.0))) return;
            ++current;
            currentBegins += part.getDuration();
            currentStarted = false;
        }
    }

    Action* reversed() const override { return sequence(reversedParts()); }

private:
    std::size_t current = 0;
    double currentBegins = 0.0;
    bool currentStarted = false;
};

class Parallel : public Composite {
public:
    explicit Parallel(const std::vector<Action*>& strands) : Composite(strands) {
        for (const Action* part : parts) duration = std::max(duration, part->getDuration());
    }

    void start(Node* node) override {
        Composite::start(node);
        over.assign(parts.size(), false);
        for (Action* part : parts) part->start(node);
    }

    void update(float progress) override {
        for (std::size_t i = 0; i < parts.size() && !halted; ++i) {
            // A strand that is over is not shown again, so its stop() runs once per run.
            if (!over[i]) over[i] = showAt(*parts[i], secondsAt(progress));
        }
    }

    Action* reversed() const override { return parallel(reversedParts()); }

private:
    std::vector<bool> over;
};

/// A composite of exactly one part.
class Wrapper : public Composite {
public:
    // A null action becomes an empty delay, so inner() always has a part to return.
    explicit Wrapper(Action* action) : Composite({action ? action : delay(0.0f)}) {}

    void start(Node* node) override {
        Composite::start(node);
        inner().start(node);
    }

protected:
    Action& inner() const { return *parts.front(); }
};

class Forever : public Wrapper {
public:
    using Wrapper::Wrapper;

    void step(float dt) override {
        elapsed += dt;
        // A halt during the last update must not start another round.
        if (!showAt(inner(), elapsed) || halted) return;
        // The time left over belongs to the next round, so that a loop keeps its beat.
        const double period = inner().getDuration();
        // With a period of 2 and 2.3 seconds elapsed, the next round begins at 0.3. A period of 0
        // restarts once per frame, and the maximum covers an end reached slightly early by
        // rounding.
        elapsed = period > 0.0 ? std::fmod(std::max(elapsed - period, 0.0), period) : 0.0;
        inner().start(target);
    }

    void update(float) override { logError("An endless action was put inside another"); }
    bool isDone() const override { return false; }
};

class Ease : public Wrapper {
public:
    Ease(Action* action, std::function<float(float)> shape) : Wrapper(action), curve(std::move(shape)) {
        duration = inner().getDuration();
    }

    // The end bypasses the curve, so the inner action finishes at exactly 1 whatever the curve
    // gives there.
    void update(float progress) override { inner().update(progress >= 1.0f ? 1.0f : curve(std::max(progress, 0.0f))); }
    void stop() override { inner().stop(); }
    Action* reversed() const override {
        // Turning the curve round in both directions retraces the same path. For a square curve,
        // the reverse at 0.25 gives 0.4375, the complement of the 0.5625 that the forward curve
        // gives at 0.75.
        return ease(inner().reversed(), [forward = curve](float t) { return 1.0f - forward(1.0f - t); });
    }

private:
    std::function<float(float)> curve;
};

/// The curve over the first half, and its mirror image over the second.
Action* easeBothEnds(Action* action, const std::function<float(float)>& in) {
    // For a square curve, 0.25 gives 0.125 and 0.75 gives 0.875; the halves meet at 0.5.
    return ease(action, [in](float t) { return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f; });
}

float exponentialIn(float t) {
    // The power alone would give about 0.001 at 0, so the start is set to 0.
    return t > 0.0f ? std::exp2(k_exponentialSteepness * (t - 1.0f)) : 0.0f;
}
}

Action* sequence(const std::vector<Action*>& steps) {
    return make<Sequence>(steps);
}

Action* parallel(const std::vector<Action*>& strands) {
    return make<Parallel>(strands);
}

Action* repeat(Action* action, int times) {
    // The same action stands in the list several times, which works because a sequence starts one
    // entry only after the previous one is over. A count of 0 or less gives an empty sequence.
    return sequence(std::vector(std::max(times, 0), action));
}

Action* forever(Action* action) {
    return make<Forever>(action);
}

Action* ease(Action* action, std::function<float(float)> curve) {
    return make<Ease>(action, std::move(curve));
}

Action* easeIn(Action* action, float rate) {
    return ease(action, [=](float t) { return std::pow(t, rate); });
}

Action* easeOut(Action* action, float rate) {
    // A rate of 2 takes the square root: a progress of 0.25 becomes 0.5.
    return easeIn(action, 1.0f / rate);
}

Action* easeInOut(Action* action, float rate) {
    return easeBothEnds(action, [=](float t) { return std::pow(t, rate); });
}

Action* easeExponentialIn(Action* action) {
    return ease(action, exponentialIn);
}

Action* easeExponentialOut(Action* action) {
    return ease(action, [](float t) { return 1.0f - exponentialIn(1.0f - t); });
}

Action* easeExponentialInOut(Action* action) {
    return easeBothEnds(action, exponentialIn);
}

Action* easeBackOut(Action* action) {
    return ease(action, [](float t) {
        const float left = t - 1.0f;
        // The result runs from 0 to 1 but passes 1 on the way: at 0.5 it is already about 1.088,
        // and it then settles back.
        return 1.0f + left * left * ((k_backOvershoot + 1.0f) * left + k_backOvershoot);
    });
}

}
