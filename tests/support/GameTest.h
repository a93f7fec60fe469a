#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "tests/drive/Driver.h"

/// Bytes written as pairs of hexadecimal digits, for the fixtures of binary files.
std::string fromHex(std::string_view digits);

/// Fixture with the engine up and no display. Each test has a process and a writable folder of its own.
/// An error that is logged and not taken with expectError() fails the test.
class EngineTest : public ::testing::Test {
protected:
    /// The window is 480x320 unless `options` is changed in a constructor, or BRASSQUALL_TEST_SIZE says WxH.
    EngineTest();
    void SetUp() override;
    void TearDown() override;

    /// Writes a file that is found before the packaged assets.
    void writeAsset(const std::string& name, const std::string& bytes);
    /// Shows the node in a scene of its own and runs one frame.
    void show(engine::Node* node);
    void runFrames(int count) { driver->runFrames(count); }
    void runSeconds(float seconds);
    /// Runs frames until the condition holds; false when it has not after `maxFrames`.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 600);
    /// The colour on screen at a world point, after drawing afresh.
    engine::Color4 pixelAt(engine::Vec2 point);
    /// Expects that exactly one error was logged since the last call, and that it contains the text.
    void expectError(const std::string& text);

    DriverOptions options;
    std::unique_ptr<Driver> driver;
};

/// The same with the game launched: the splash screen is about to start.
class GameTest : public EngineTest {
protected:
    void SetUp() override;
};
