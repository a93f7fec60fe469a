#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool offscreen = false;  // needs no display, and makes no sound

    /// Takes the size from "WxH"; false when the text is not that.
    bool setSize(const std::string& text);
};

/// The window with its OpenGL ES 2 context.
class Window {
public:
    /// Null, with one line logged, when there is no display or no GL.
    static std::unique_ptr<Window> open(const WindowOptions& options);
    Window() = default;
    Window(const Window&) = delete;
    ~Window();

    Size getPixelSize() const;
    /// What has been drawn since the last present().
    Image readPixels() const;
    void present();

private:
    bool create(const WindowOptions& options);
    void chooseSwapInterval();

    SDL_Window* handle = nullptr;
    void* context = nullptr;
};

}
