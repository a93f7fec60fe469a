#pragma once

#include <memory>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/Window.h"

namespace engine {

/// The engine from start to end: the window, the application, and one frame at a time. A process has one.
class Runtime {
public:
    /// Null when no window can be opened.
    static std::unique_ptr<Runtime> start(const WindowOptions& options);
    Runtime(std::unique_ptr<Window> openWindow, bool audible);
    ~Runtime();

    /// The folder of the packaged assets: beside the program when it has been shipped, else in the source tree.
    static std::string getPackagedAssets();

    bool launch(std::unique_ptr<Application> game);
    /// Updates and draws; nothing while the frames are stopped.
    void runFrame(float dt);
    void setInBackground(bool background);

    Window& getWindow() { return *window; }
    Keyboard& getKeyboard() { return keyboard; }

private:
    static void releaseGraphics();
    static void forgetAssets();

    std::unique_ptr<Window> window;
    std::unique_ptr<Application> application;
    Keyboard keyboard;
    bool inBackground = false;
};

}
