/*
 * Tests the services beneath the game: frame time, random numbers, values, worker threads,
 * property lists, files, sound and input devices. Tests that need the engine, its folders or its
 * driver run on the EngineTest fixture, and the others stand alone. Failures are provoked on
 * purpose, and expectError names the message that each should log. Input is checked through
 * ControllerDiary, which turns callbacks into strings so that their order can be compared.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/data/PropertyList.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Devices.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Workers.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {
using Platform = EngineTest;

// Writes callbacks down in the order they arrive. Keys appear as numbers, as in "down 1004".
struct ControllerDiary : ControllerListener {
    void onConnectController(Controller&) override { events.push_back("connect"); }
    void onDisconnectedController(Controller&) override { events.push_back("disconnect"); }
    void onKeyDown(Controller&, ControllerKey key) override { events.push_back(concat("down ", key)); }
    void onKeyUp(Controller&, ControllerKey key) override { events.push_back(concat("up ", key)); }
    void onAxisEvent(Controller& pad, ControllerKey key) override {
        // The event carries no value, so it is read from the controller while the callback runs.
        events.push_back(concat(key, '=', pad.getValue(key)));
    }
    void onPointerTakesOver() override { events.push_back("pointer"); }

    std::vector<std::string> events;
};

/// One second of silence.
std::string silentWav() {
    const char header[] =
        "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0";
    // The explicit length keeps the zero bytes inside the header and leaves out the literal's
    // terminator. Samples of 8 bits are unsigned in this format, so silence is the middle value
    // 0x80 and not 0.
    return std::string(header, sizeof header - 1) + std::string(8000, '\x80');
}
}

TEST(Clock, EvensOutJitterAndStalls) {
    // A time close to one frame is taken as exactly one, 30 milliseconds pass unchanged, and a
    // stall of 5 seconds counts as a single frame, so the game does not leap ahead.
    EXPECT_EQ(clock::steadyFrameTime(0.0180), clock::k_frameSeconds);
    EXPECT_EQ(clock::steadyFrameTime(0.0300), 0.03f);
    EXPECT_EQ(clock::steadyFrameTime(5.0), clock::k_frameSeconds);
}

TEST(Random, FollowsTheCLibrarysGenerator) {
    random::seed(54321);
    srand48(54321);
    // Both generators start from the same seed, so they must agree draw by draw; the first
    // difference ends the test.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(random::next(), lrand48());
}

TEST(Value, Converts) {
    // Text is read up to the first character that does not fit a number, what is no usable number
    // becomes 0, and a value too large stops at the limit of int. Looking up a key in something
    // that is not a map gives an empty value.
    EXPECT_EQ(Value("12.5 apples").asInt(), 12);
    EXPECT_EQ(Value("nan").asFloat(), 0.0f);
    EXPECT_EQ(Value(1e30).asInt(), INT_MAX);
    EXPECT_TRUE(Value("").asBool());
    EXPECT_FALSE(Value("false").asBool());
    EXPECT_TRUE(Value(3)["key"].asList().empty());
}

TEST(Workers, CallEachItemOnceAndReturnWhenAllAreDone) {
    for (const std::size_t size : {0, 1, 3, 1000}) {
        std::vector<std::atomic<int>> calls(size);
        workers::forEach(size, [&](std::size_t i) {
            // Holds the first item back while others finish. If forEach returned early, its count
            // would still be 0 at the check below.
            if (i == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++calls[i];
        });
        EXPECT_TRUE(std::ranges::all_of(calls, [](const auto& count) { return count == 1; })) << size;
    }
}

TEST(Workers, JobsGiveTheirResultsAndNeverHoldUpAForEach) {
    // Every thread of the pool is kept busy until the forEach has returned, which it must do on its own.
    std::promise<void> gate;
    // Many jobs wait on the same gate, which takes a shared future; each job holds its own copy.
    const std::shared_future<void> opened = gate.get_future().share();
    std::vector<std::future<int>> busy;
    for (int job = 0; job < workers::count(); ++job)
        busy.push_back(workers::submit([opened, job] {
            opened.wait();
            return job;
        }));
    std::atomic<int> calls = 0;
    workers::forEach(100, [&](std::size_t) { ++calls; });
    EXPECT_EQ(calls, 100);

    // Must come before the results are fetched: the jobs wait for the gate, and get() waits for
    // the jobs.
    gate.set_value();
    for (int job = 0; job < workers::count(); ++job) EXPECT_EQ(busy[job].get(), job);
    auto failing = workers::submit([]() -> int { throw std::runtime_error("no"); });
    // An exception thrown in a job is kept in its future and comes out at get().
    EXPECT_THROW(failing.get(), std::runtime_error);
}

TEST_F(Platform, PropertyListsKeepTheirTypes) {
    // The integer, the real and the boolean must come back as themselves, not as text. The string
    // needs both escaping in XML and more than one byte for a character.
    const ValueMap content{{"list", ValueList{-3, 2.5, true, "<é>"}}, {"map", ValueMap{{"empty", ""}}}};
    const std::string path = files::getWritablePath() + "a.plist";
    ASSERT_TRUE(plist::writeFile(path, content));
    EXPECT_EQ(plist::readFile(path), content);

    writeAsset("cut.plist", files::read(path)->substr(0, 200));
    EXPECT_FALSE(plist::readAsset("cut.plist"));
    expectError("cut.plist");
}

namespace {
/// As python3's plistlib writes it in binary: {"list": [-3, 2.5, True, "<é>"], "map": {"empty": ""},
/// "when": datetime(2024, 5, 17, 8, 30, 15), "bytes": b"\0\xffhi"}.
const std::string k_binaryList = fromHex(
    "62706c6973743030d40102030405060b0e556279746573546c697374536d6170547768656e4400ff6869a40708090a13ffff"
    "fffffffffffd2340040000000000000963003c00e9003ed10c0d55656d707479503341c5fba68b8000000811171c20252a2f"
    "384142494c52530000000000000101000000000000000f0000000000000000000000000000005c");
// A date counts seconds from the start of 2001: 8537 days and 30615 seconds make 737627415. The
// bytes are given a length because they begin with a zero, which would otherwise end the string.
const ValueMap k_binaryContent{{"list", ValueList{-3, 2.5, true, "<é>"}},
                               {"map", ValueMap{{"empty", ""}}},
                               {"when", Date{.seconds = 737627415}},
                               {"bytes", Bytes{std::string("\0\xffhi", 4)}}};
const std::string k_byteOrderMark = "\xEF\xBB\xBF";
}

TEST_F(Platform, PropertyListsAreReadInBinaryAndInXmlAfterAByteOrderMark) {
    // The XML form comes from the writer itself, so the same content has to survive both ways.
    const std::string path = files::getWritablePath() + "a.plist";
    ASSERT_TRUE(plist::writeFile(path, k_binaryContent));
    const std::pair<const char*, std::string> forms[] = {
        {"binary.plist", k_binaryList},
        {"xml.plist", files::read(path).value()},
        {"marked.plist", k_byteOrderMark + files::read(path).value()},
    };
    for (const auto& [name, bytes] : forms) {
        writeAsset(name, bytes);
        EXPECT_EQ(plist::readAsset(name), k_binaryContent) << name;
    }
}

TEST_F(Platform, ABrokenBinaryOrMarkedPropertyListIsRefused) {
    std::string pastTheEnd = k_binaryList;
    // The trailer at the end of a binary list says where its parts are, so this one byte sends the
    // reader outside the data.
    pastTheEnd.back() = '\xff';  // where the table of offsets starts
    std::string holdsItself = k_binaryList;
    // A reader that followed references without keeping track would go round for ever.
    holdsItself[holdsItself.find("\xa4\x07") + 1] = '\x06';  // the list's first item is the list
    const std::pair<const char*, std::string> broken[] = {
        {"cut.plist", k_binaryList.substr(0, k_binaryList.size() / 2)},
        {"offsets.plist", pastTheEnd},
        {"cycle.plist", holdsItself},
        {"mark.plist", k_byteOrderMark},
    };
    for (const auto& [name, bytes] : broken) {
        writeAsset(name, bytes);
        EXPECT_FALSE(plist::readAsset(name)) << name;
        expectError(concat(name, " is not a property list"));
    }
}

TEST_F(Platform, AssetsAreFoundInOrderAndOnlyInsideTheirRoots) {
    writeAsset("a/x.txt", "a");
    writeAsset("b/x.txt", "b");
    files::setSearchPaths({"b", "a"});
    EXPECT_EQ(files::readAsset("x.txt"), "b");
    // The file exists and "a" is a root too, but a path that climbs out of a root is not followed.
    // Nor is a path that has already been found accepted as a name.
    EXPECT_EQ(files::findAsset("../a/x.txt"), "");
    EXPECT_EQ(files::findAsset(files::findAsset("x.txt")), "");

    EXPECT_FALSE(files::removeDirectory(files::getWritablePath() + "../assets"));
    expectError("Cannot remove");
    EXPECT_EQ(files::readAsset("x.txt"), "b");
}

TEST_F(Platform, AFailedWriteLeavesTheOldFile) {
    const std::string path = files::getWritablePath() + "file";
    files::writeAtomically(path, "old");
    // Lets one more change to the disk through on each round, so the write fails at its first
    // step, then its second, and so on until it succeeds. The old content must survive each
    // failure, and the test need not know how many steps there are.
    for (int allowed = 0;; ++allowed) {
        const files::ChangeGate gate([left = allowed](const std::string&) mutable { return left-- > 0; });
        if (files::writeAtomically(path, "new")) break;
        expectError(path);
        EXPECT_EQ(files::read(path), "old");
    }
    EXPECT_EQ(files::read(path), "new");
    // The gate has gone with its scope: later writes, and later tests, find the disk whole.
    EXPECT_TRUE(files::writeAtomically(path, "newer"));
}

TEST_F(Platform, SoundKeepsTimeWithoutADevice) {
    writeAsset("hum.wav", silentWav());
    const audio::SoundId once = audio::playEffect("hum.wav");
    const audio::SoundId loop = audio::playEffect("hum.wav", true);
    audio::playMusic("hum.wav", false);
    // The sound lasts one second, so it still plays after 0.9 and has ended after 1.1.
    runSeconds(0.9f);
    EXPECT_TRUE(audio::isEffectPlaying(once) && audio::isMusicPlaying());
    runSeconds(0.2f);
    EXPECT_FALSE(audio::isEffectPlaying(once) || audio::isMusicPlaying());

    // Stopping a sound that has already ended must not touch the loop made from the same file.
    audio::stopEffect(once);
    EXPECT_TRUE(audio::isEffectPlaying(loop));
    audio::stopEffect(loop);
    EXPECT_TRUE(audio::getLoopingEffects().empty());
    EXPECT_EQ(audio::playEffect("absent.wav"), audio::k_noSound);
    expectError("absent.wav");
}

TEST_F(Platform, KeyboardAndPointerTakeTurns) {
    ControllerDiary diary;
    input().addControllerListener(&diary);
    driver->press(Key::Left);
    driver->press(Key::Right);
    driver->release(Key::Right);
    driver->tapAt({10, 10});
    driver->tap(Key::Jump);
    EXPECT_THAT(diary.events,
                ElementsAre("connect", "1000=-1", "1000=1", "1000=-1", "pointer", "connect", "down 1004", "up 1004"));
}

TEST_F(Platform, AControllerCanBePluggedInAndOut) {
    // Without this hint SDL drops joystick events while the window has no focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Keyboard keyboard;
    Devices devices(keyboard);
    const auto pump = [&] {
        for (SDL_Event event; SDL_PollEvent(&event);) devices.handle(event);
    };
    // Deals with devices already present; what they reported is then cleared from the diary.
    pump();
    ControllerDiary diary;
    input().addControllerListener(&diary);
    diary.events.clear();

    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, SDL_CONTROLLER_BUTTON_MAX, 0);
    pump();
    // SDL finds a stick by its instance only once it has been opened, so the new device must be
    // pumped through first.
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    pump();
    SDL_JoystickDetachVirtual(index);
    pump();
    // Looks for a subset, because a device may report further events, such as a button let go on
    // leaving.
    EXPECT_THAT(diary.events, testing::IsSupersetOf({"connect", "1001=1", "down 1007", "disconnect"}));
}
