#pragma once

#include <functional>
#include <string>
#include <vector>

/// A piece of work that may crash or hang. It fails by throwing.
struct Trial {
    std::string name;
    std::function<void()> run;
};

/// Runs each trial in a process of its own, `jobs` at a time, and prints what those that fail wrote.
/// False when any has failed.
bool runIsolated(const std::vector<Trial>& trials, int jobs);

/// A trial that does not call this for a minute is taken to hang.
void showSignOfLife();

/// Is a sign of life, and starts the trial's output afresh with this line.
void beginStep(const std::string& name);

/// Fails the trial.
void require(bool condition, const std::string& fault);
void requireNoLoggedError();
