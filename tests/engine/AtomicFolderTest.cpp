#include "engine/platform/AtomicFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using engine::AtomicFolder;
using Files = AtomicFolder::Files;

enum class Fault { oneOperationFails, processDies };

/// Breaks off its n-th operation half-way. After a death no later operation reaches the disk either.
class FaultyDisk : public AtomicFolder::Disk {
public:
    FaultyDisk(Fault fault, int operation) : fault(fault), remaining(operation) {}

    bool hasFailed() const { return remaining < 0; }

    bool createFolder(const std::string& path) override { return works() && Disk::createFolder(path); }
    bool duplicateFile(const std::string& from, const std::string& to) override {
        return works() && Disk::duplicateFile(from, to);
    }
    bool rename(const std::string& from, const std::string& to) override { return works() && Disk::rename(from, to); }

    bool writeFile(const std::string& path, const std::string& content) override {
        if (remaining == 0) Disk::writeFile(path, content.substr(0, content.size() / 2));
        return works() && Disk::writeFile(path, content);
    }

    bool removeFolder(const std::string& path) override {
        if (remaining == 0 && fs::exists(path) && !fs::is_empty(path)) fs::remove(*fs::directory_iterator(path));
        return works() && Disk::removeFolder(path);
    }

private:
    bool works() {
        const int left = remaining--;
        return fault == Fault::processDies ? left > 0 : left != 0;
    }

    Fault fault;
    int remaining;
};

class AtomicFolderTest : public testing::TestWithParam<Fault> {
protected:
    void TearDown() override { fs::remove_all(root); }

    void startFrom(const Files& files) {
        fs::remove_all(root);
        if (!files.empty()) {
            ASSERT_TRUE(AtomicFolder(path).write(files));
        }
    }

    Files content() const {
        Files files;
        for (const char* name : {"game", "level0", "level1", "time"}) {
            if (const auto text = AtomicFolder(path).read(name)) files[name] = *text;
        }
        EXPECT_EQ(AtomicFolder(path).exists(), !files.empty());
        return files;
    }

    /// Writes with a fault at one operation and checks the outcome. False when the write has fewer operations.
    bool writeIsAllOrNothing(Files update, int operation) {
        const Files before = content();
        FaultyDisk disk(GetParam(), operation);
        const bool succeeded = AtomicFolder(path, disk).write(update);
        update.insert(before.begin(), before.end());
        EXPECT_EQ(content(), succeeded ? update : before) << "fault at operation " << operation;
        EXPECT_TRUE(succeeded || disk.hasFailed());
        return disk.hasFailed();
    }

    const std::string root = testing::TempDir() + "atomic-folder-" + std::to_string(getpid());
    const std::string path = root + "/data/slot";
    const Files first = {{"game", "has key"}, {"level0", "door locked"}, {"time", "100"}};
    const Files second = {{"game", "has no key"}, {"level1", "boss alive"}, {"time", "200"}};
    const Files third = {{"game", "has crown"}, {"level1", "boss dead"}};
};

TEST_P(AtomicFolderTest, IsWhollyOldOrWhollyNewAtEveryOperationOfTwoWritesInARow) {
    for (const Files& start : {Files{}, first}) {
        bool firstWriteFailed = true;
        for (int one = 0; firstWriteFailed; ++one) {
            bool secondWriteFailed = true;
            for (int other = 0; secondWriteFailed; ++other) {
                startFrom(start);
                firstWriteFailed = writeIsAllOrNothing(second, one);
                secondWriteFailed = writeIsAllOrNothing(third, other);
            }
            EXPECT_EQ(std::distance(fs::directory_iterator(root + "/data"), {}), 1) << "a good write tidies up";
        }
    }
}

TEST_P(AtomicFolderTest, IsWhollyThereOrWhollyGoneAtEveryOperationOfARemoval) {
    bool writeFailed = true;
    for (int one = 0; writeFailed; ++one) {
        bool removalFailed = true;
        for (int other = 0; removalFailed; ++other) {
            startFrom(first);
            writeFailed = writeIsAllOrNothing(second, one);
            const Files before = content();
            FaultyDisk disk(GetParam(), other);
            const bool removed = AtomicFolder(path, disk).remove();
            EXPECT_EQ(content(), removed ? Files{} : before);
            removalFailed = disk.hasFailed();
        }
    }
}

TEST_P(AtomicFolderTest, RefusesNamesThatLeaveTheFolder) {
    startFrom(first);
    EXPECT_FALSE(AtomicFolder(path).write({{"game", "changed"}, {"../outside", "text"}}));
    EXPECT_FALSE(AtomicFolder(path).read("../slot/game"));
    EXPECT_EQ(content(), first);
}

INSTANTIATE_TEST_SUITE_P(Faults, AtomicFolderTest, testing::Values(Fault::oneOperationFails, Fault::processDies));

}  // namespace
