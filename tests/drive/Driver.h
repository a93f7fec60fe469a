#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Keyboard.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {
class Runtime;
}

struct DriverOptions {
    int width = 1280;
    int height = 720;
    long seed = 1;
    std::string language = "en";
    std::string assetFolder;  // searched before the packaged assets; empty: a temporary one
    std::string dataFolder;   // the writable folder; empty: a temporary one
    bool rasterize = false;   // fill the pixels of every frame, not only of the pictures taken
};

/// The keys of the keyboard, by what they do.
using Key = engine::Keyboard::Key;

/// Runs the real game on the real renderer without a display, at exactly 1/60 s a frame.
class Driver {
public:
    explicit Driver(DriverOptions driverOptions);
    ~Driver();

    /// Launches the game: the next frame is the splash screen's first. False, with one line logged, when the game
    /// refuses the window.
    bool launch();
    /// After launch(): loads a level as the menus would and runs up to the first frame of its scene.
    bool startMap(const std::string& file);
    bool startMission(int chapter, int mission);

    void runFrames(int count);
    void press(Key key);
    void release(Key key);
    /// Presses the key for one frame and releases it for one.
    void tap(Key key);
    /// In window pixels from the top left; again to move.
    void touch(int id, engine::Vec2 pixel);
    void lift(int id);
    /// Touches a world point for one frame and lifts for one.
    void tapAt(engine::Vec2 point);
    void enterBackground();
    void enterForeground();

    /// Draws the current state afresh and reads it back.
    engine::Image takePicture();
    bool saveScreenshot(const std::string& path) { return takePicture().savePng(path); }
    /// How often the file has been started as a sound since the driver began.
    int timesPlayed(const std::string& file) const;
    /// The class of the running scene's layer, such as "MainLayer"; during a fade, of the scene that it leads to.
    std::string sceneName() const;
    /// The map file of the level that is loaded; empty when none is.
    std::string levelName() const;
    const DriverOptions& getOptions() const { return options; }
    /// The assets read while a level was played, and not while it loaded, as "FRAME LEVEL NAME", counting the
    /// frames from the driver's start.
    const std::vector<std::string>& getLateReads() const { return lateReads; }

    /// Called around each frame.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

private:
    bool runUntilLevelStarts();

    DriverOptions options;
    std::string temporaryFolder;
    std::unique_ptr<engine::Runtime> runtime;
    std::map<std::string, int> playCounts;
    std::vector<std::string> lateReads;
    int framesRun = 0;
};
