/*
 * Runs an application in a desktop window at up to 60 frames a second. runOnDesktop reads the
 * options, starts the runtime, and sets the data folder and the random seed before it launches the
 * application. The loop then waits for the next frame, hands the queued SDL events to the window
 * handling and to Devices, and runs one frame, until the stage is quitting.
 */
#include "engine/platform/Desktop.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <thread>

#include "engine/base/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Devices.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {
using Timer = std::chrono::steady_clock;

constexpr auto k_framePeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

/// Holds the loop to 60 frames a second and measures the time between them.
class FramePacer {
public:
    float waitForNextFrame() {
        // When the next deadline has already passed, the present moment replaces it, so a late
        // frame is not followed by a burst of short ones that catch up.
        deadline = std::max(deadline + k_framePeriod, Timer::now());
        std::this_thread::sleep_until(deadline);
        const Timer::time_point previous = std::exchange(frameStart, Timer::now());
        return clock::steadyFrameTime(std::chrono::duration<double>(frameStart - previous).count());
    }

private:
    Timer::time_point frameStart = Timer::now();
    // One period back, so that the first wait adds it again and returns without sleeping. It reads
    // frameStart, which must therefore stay declared above it.
    Timer::time_point deadline = frameStart - k_framePeriod;
};

void handleWindowEvent(const SDL_WindowEvent& event, Runtime& runtime) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return runtime.setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return runtime.setInBackground(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED: return stage().setFrameSize(runtime.getWindow().getPixelSize());
        default: return;
    }
}

bool isPress(const SDL_Event& event) {
    // A repeat of a held key is no new press and must not hold back the releases behind it.
    return (event.type == SDL_KEYDOWN && !event.key.repeat) || event.type == SDL_CONTROLLERBUTTONDOWN ||
           event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN;
}

bool isRelease(const SDL_Event& event) {
    return event.type == SDL_KEYUP || event.type == SDL_CONTROLLERBUTTONUP || event.type == SDL_MOUSEBUTTONUP ||
           event.type == SDL_FINGERUP;
}

void handleEvents(Runtime& runtime, Devices& devices) {
    bool pressed = false;
    SDL_PumpEvents();
    // An event is only peeked at until it is sure to be handled, so a release that has to wait
    // stays in the queue with all that follows it. With down, up, down queued, this frame takes
    // the first down and the next takes the other two.
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
        // The game looks at its keys once a frame, so a release waits until a frame has seen the press.
        if (pressed && isRelease(event)) return;
        pressed = pressed || isPress(event);
        SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
        if (event.type == SDL_QUIT) stage().quit();
        if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event.window, runtime);
        devices.handle(event);
    }
}

void runUntilClosed(Runtime& runtime) {
    runtime.runFrame(clock::k_frameSeconds);  // before the search for controllers, which can be slow
    Devices devices(runtime.getKeyboard());
    FramePacer pacer;
    while (!stage().isQuitting()) {
        const float measured = pacer.waitForNextFrame();
        // The frame that built a scene was long, but that time is not the new scene's.
        const float dt = stage().isChangeWaiting() ? clock::k_frameSeconds : measured;
        // Input comes just before the frame that acts on it. A quit found here still lets that
        // frame run, as the loop looks at it only afterwards.
        handleEvents(runtime, devices);
        runtime.runFrame(dt);
    }
    // Closing makes the same call as minimizing, so the runtime goes through its move to the
    // background before it is destroyed.
    runtime.setInBackground(true);
}

void useDataFolderOfUser(const std::string& title) {
    // SDL allocates the path, and it must be given back with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, title.c_str()), SDL_free);
    if (!folder) logError("Cannot make the data folder, so the working folder is used: ", SDL_GetError());
    files::setWritablePath(folder ? folder.get() : ".");
}
}

int runOnDesktop(int argc, char** argv, const std::string& title,
                 const std::function<std::unique_ptr<Application>()>& makeApplication) {
    WindowOptions options{.title = title};
    CLI::App commandLine(title);
    commandLine
        .add_option(
            "--window", [&](const CLI::results_t& values) { return options.setSize(values.front()); },
            "The window's size in pixels (default 1280x720)")
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    // On a bad option or a request for help, this macro returns from the function, before a window
    // is opened.
    CLI11_PARSE(commandLine, argc, argv);

    const std::unique_ptr<Runtime> runtime = Runtime::start(options);
    if (!runtime) return EXIT_FAILURE;
    // The folder and the seed come before makeApplication(), so that the application finds both
    // from its constructor on.
    useDataFolderOfUser(title);
    random::seedFromClock();
    if (!runtime->launch(makeApplication())) return EXIT_FAILURE;
    runUntilClosed(*runtime);
    return EXIT_SUCCESS;
}

}
