/*
 * Opens the SDL window with its GL context, reads its pixels back and shows finished frames.
 * open() hands out a window only once create() has passed every step; after a failure the
 * destructor undoes whatever part was made.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <cstdio>

#include "engine/platform/Log.h"

namespace engine {
namespace {
constexpr int k_smallestSide = 120;
constexpr int k_largestSide = 8192;
constexpr int k_framesPerSecond = 60;

constexpr std::pair<SDL_GLattr, int> k_contextAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_ALPHA_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 24},
    {SDL_GL_STENCIL_SIZE, 8},
};

// The default argument is evaluated at each call, so it picks up SDL's message for the step that
// has just failed.
bool fail(const char* what, const char* reason = SDL_GetError()) {
    logError(what, ": ", reason);
    return false;
}

/// Without a display, SDL falls back on a video driver that shows nothing.
bool showsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}
}

bool WindowOptions::setSize(const std::string& text) {
    const auto fits = [](int side) { return side >= k_smallestSide && side <= k_largestSide; };
    char surplus = 0;
    // The trailing %c catches leftovers: "1280x720" converts two items and passes, "1280x720p"
    // converts three and fails. Five digits at most keep the numbers within int. Width and height
    // may have been overwritten even when the result is false.
    return std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &surplus) == 2 && fits(width) && fits(height);
}

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    auto window = std::make_unique<Window>();
    return window->create(options) ? std::move(window) : nullptr;
}

bool Window::create(const WindowOptions& options) {
    if (options.offscreen) {
        // Must come before SDL_Init, which picks the video driver from this variable.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", true);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise SDL would report each touch a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail("Cannot open a window");
    if (!options.offscreen && showsNothing(SDL_GetCurrentVideoDriver())) {
        return fail("Cannot open a window", "there is no display");
    }

    // SDL applies these when it creates the window and context, so they have to be set first.
    for (const auto& [attribute, value] : k_contextAttributes) SDL_GL_SetAttribute(attribute, value);
    const Uint32 flags = SDL_WINDOW_OPENGL | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    handle = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    context = handle ? SDL_GL_CreateContext(handle) : nullptr;
    if (!context) return fail("Cannot start OpenGL ES 2");
    chooseSwapInterval();
    glDisable(GL_DITHER);
    return true;
}

// On any other display, waiting for the refresh would make the frames uneven; the loop's own pacing does better.
void Window::chooseSwapInterval() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(handle), &mode);
    // A display at 59 to 61 Hz waits for the refresh. One at 144 Hz does not, nor does one whose
    // rate is unknown and left at 0.
    SDL_GL_SetSwapInterval(std::abs(mode.refresh_rate - k_framesPerSecond) <= 1 ? 1 : 0);
}

Window::~Window() {
    // The context goes before its window, and SDL itself last.
    if (context) SDL_GL_DeleteContext(context);
    if (handle) SDL_DestroyWindow(handle);
    SDL_Quit();
}

Size Window::getPixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(handle, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Image Window::readPixels() const {
    const Size size = getPixelSize();
    Image image = Image::readFramebuffer(0, static_cast<int>(size.width), static_cast<int>(size.height));
    // Blending leaves arbitrary alpha in the framebuffer; the picture on screen is opaque.
    for (Color4& pixel : image.pixels) pixel.a = 255;
    return image;
}

void Window::present() {
    glFlush();
    SDL_GL_SwapWindow(handle);
}

}
