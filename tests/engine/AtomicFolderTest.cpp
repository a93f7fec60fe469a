/*
 * Breaks writes and removals at one step after another and checks that the folder then holds
 * either its old content or its new content, never a mix. A ChangeGate decides before each change
 * on disk whether it may happen, which lets a test refuse a step or kill the process there.
 * afterEveryBrokenWrite pairs each point of failure in a first write with each one in a second
 * change, and interrupt judges the result. The suite runs once for each kind of Fault.
 */
#include "engine/platform/AtomicFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace {

using engine::AtomicFolder;
using Files = AtomicFolder::Files;

/// On a full or read-only disk no later step succeeds either.
enum class Fault { oneStepFails, diskFails, processIsKilled };

class AtomicFolderTest : public testing::TestWithParam<Fault> {
protected:
    void SetUp() override { engine::files::setWritablePath(root); }
    void TearDown() override {
        std::filesystem::remove_all(root);
        // The faults made here are logged as the game logs them; left behind, they would fail the next engine test.
        engine::takeLoggedErrors();
    }

    void startFrom(const Files& files) {
        std::filesystem::remove_all(root);
        // Empty files stand for a folder that does not exist, so there is nothing to write then.
        ASSERT_TRUE(files.empty() || folder.write(files));
    }

    Files content() const {
        Files files;
        for (const char* name : {"game", "level0", "level1"}) {
            if (const auto text = folder.read(name)) files[name] = *text;
        }
        EXPECT_EQ(folder.exists(), !files.empty());
        return files;
    }

    /// Makes the change with a fault at one step and expects all of it or none. False when it has fewer steps.
    bool interrupt(const std::function<bool()>& change, const Files& expected, int step) {
        if (GetParam() == Fault::processIsKilled) return killDuring(change, expected, step);
        const Files before = content();
        // Counts down to the fault. With step 2, two changes pass and the third is refused. After
        // that oneStepFails lets the rest through, as left is below zero, while diskFails goes on
        // refusing.
        int left = step;
        const bool succeeded = [&] {
            const engine::files::ChangeGate gate(
                [&](auto&) { return GetParam() == Fault::diskFails ? left-- > 0 : left-- != 0; });
            return change();
        }();
        EXPECT_EQ(content(), succeeded ? expected : before) << "fault at step " << step;
        // Without a fault the change has to succeed. With one it may still succeed, for instance
        // when only the tidying up failed, and is then held to the new content.
        EXPECT_TRUE(succeeded || left < 0);
        return left < 0;
    }

    bool killDuring(const std::function<bool()>& change, const Files& expected, int step) {
        const Files before = content();
        const pid_t child = fork();
        if (child == 0) {
            // SIGKILL cannot be caught, so raise does not return and the child stops before the
            // step is carried out.
            const engine::files::ChangeGate gate([left = step](auto&) mutable { return left-- > 0 || raise(SIGKILL); });
            // _exit skips the exit handlers and buffers that the child has copied from the test
            // program.
            _exit(change() ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status);
        // A child that was killed may leave either state, but one that reached its end must leave
        // the new one.
        EXPECT_TRUE(content() == expected || (killed && content() == before)) << "killed at step " << step;
        return killed;
    }

    bool interruptWrite(const Files& update, int step) {
        Files merged = update;
        // merge adds only names that are not there yet, so the update wins over the old text.
        // Starting from first, level0 stays, game changes and level1 is new.
        merged.merge(content());
        return interrupt([&] { return folder.write(update); }, merged, step);
    }

    /// Runs the second change, interrupted at each of its steps, on every state that a broken write can leave.
    void afterEveryBrokenWrite(const std::function<bool(int step)>& interruptSecond) {
        for (const Files& start : {Files{}, first}) {
            bool firstWasInterrupted = true;
            // Ends after the first round in which the first write had fewer steps than that and
            // went through whole, so a sound state is covered too.
            for (int one = 0; firstWasInterrupted; ++one) {
                for (int other = 0;; ++other) {
                    // The state is built afresh for every pair of steps, since the second change
                    // has altered it.
                    startFrom(start);
                    firstWasInterrupted = interruptWrite({{"game", "has no key"}, {"level1", "boss alive"}}, one);
                    if (!interruptSecond(other)) break;
                }
            }
        }
    }

    // The process id keeps test runs side by side out of each other's folders. folder is built
    // from root and so has to be declared after it.
    const std::string root = testing::TempDir() + "atomic-folder-" + std::to_string(getpid());
    const Files first = {{"game", "has key"}, {"level0", "door locked"}};
    AtomicFolder folder{root + "/data/slot"};
};

TEST_P(AtomicFolderTest, IsWhollyOldOrWhollyNewAtEveryStepOfTwoWritesInARow) {
    afterEveryBrokenWrite([this](int step) {
        const bool wasInterrupted = interruptWrite({{"game", "has crown"}, {"level1", "boss dead"}}, step);
        EXPECT_TRUE(wasInterrupted || engine::files::list(root + "/data").size() == 1) << "a good write tidies up";
        return wasInterrupted;
    });
}

TEST_P(AtomicFolderTest, IsWhollyThereOrWhollyGoneAtEveryStepOfARemoval) {
    afterEveryBrokenWrite([this](int step) { return interrupt([this] { return folder.remove(); }, {}, step); });
}

TEST_P(AtomicFolderTest, RefusesNamesThatLeaveTheFolder) {
    startFrom(first);
    // One bad name rejects the whole write, so game must keep its old text too.
    EXPECT_FALSE(folder.write({{"game", "changed"}, {"../outside", "text"}}));
    EXPECT_FALSE(folder.read("../slot/game"));
    EXPECT_EQ(content(), first);
}

// GoogleTest finds this by its name and prints the fault in words. The array must keep the order
// of the enum.
void PrintTo(Fault fault, std::ostream* out) {
    *out << std::array{"oneStepFails", "diskFails", "processIsKilled"}[static_cast<int>(fault)];
}

INSTANTIATE_TEST_SUITE_P(Faults, AtomicFolderTest,
                         testing::Values(Fault::oneStepFails, Fault::diskFails, Fault::processIsKilled));

}
