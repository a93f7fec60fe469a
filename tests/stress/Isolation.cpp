/*
 * Runs each trial in a forked process, so that a crash, a hang or an exception ends that trial and
 * not the others. The parent starts children until `jobs` are running, then waits for one to end
 * before it starts the next. A child writes its errors to a temporary file, which the parent
 * copies to its own output if the exit status is not zero. An alarm ends a child that has given no
 * sign of life for a minute.
 */
#include "tests/stress/Isolation.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <map>

#include "engine/platform/Log.h"

namespace {
constexpr unsigned k_hangSeconds = 60;

struct Child {
    const Trial* trial;
    std::FILE* output;
};

[[noreturn]] void runAsChild(const Child& child) {
    dup2(fileno(child.output), STDERR_FILENO);
    showSignOfLife();
    try {
        child.trial->run();
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
        // Leaves without running destructors of static objects, which a failed trial may have left
        // in disorder. A trial that passes goes through exit() instead, so a crash during that
        // cleanup still counts as a failure.
        std::_Exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS);
}

void report(const Child& child, int status) {
    std::cout << "FAILED " << child.trial->name;
    if (WIFSIGNALED(status)) std::cout << ": " << (WTERMSIG(status) == SIGALRM ? "Hangs" : strsignal(WTERMSIG(status)));
    std::cout << '\n';
    // Parent and child share one file position, which stands where the child stopped writing.
    std::rewind(child.output);
    for (int letter; (letter = std::fgetc(child.output)) != EOF;) std::cout.put(static_cast<char>(letter));
}
}

bool runIsolated(const std::vector<Trial>& trials, int jobs) {
    std::map<pid_t, Child> running;
    int failures = 0;
    for (auto next = trials.begin(); next != trials.end() || !running.empty();) {
        // Text still in the buffer at the fork would be copied into the child and printed a second
        // time when it exits.
        std::cout.flush();
        if (next != trials.end() && std::ssize(running) < jobs) {
            const Child child{&*next++, std::tmpfile()};
            const pid_t process = child.output ? fork() : -1;
            require(process >= 0, "Cannot start a process");
            if (process == 0) runAsChild(child);
            running[process] = child;
            continue;
        }
        int status = 0;
        // Waits for whichever child ends first; taking its entry out of the map frees a place for
        // the next trial.
        const auto ended = running.extract(wait(&status));
        if (status != 0) {
            report(ended.mapped(), status);
            ++failures;
        }
        std::fclose(ended.mapped().output);
    }
    std::cout << failures << " of " << trials.size() << " failed" << std::endl;
    return failures == 0;
}

void showSignOfLife() {
    alarm(k_hangSeconds);
}

void beginStep(const std::string& name) {
    showSignOfLife();
    // Without going back to the start, the next line would land at the old position, behind a gap
    // of zero bytes. If the output cannot be truncated, as on a terminal, it simply goes on.
    if (ftruncate(STDERR_FILENO, 0) == 0) lseek(STDERR_FILENO, 0, SEEK_SET);
    std::cerr << name << '\n';
}

void require(bool condition, const std::string& fault) {
    if (!condition) throw std::runtime_error(fault);
}

void requireNoLoggedError() {
    require(engine::takeLoggedErrors().empty(), "An error was logged");
}
