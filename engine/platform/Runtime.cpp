#include "engine/platform/Runtime.h"

#include <SDL.h>
#include <malloc.h>

#include "engine/audio/Audio.h"
#include "engine/particles/EmitterSettings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Specimens.h"
#include "engine/scene/Stage.h"
#include "engine/text/Font.h"

namespace engine {
namespace {
constexpr int k_largeBlockBytes = 128 * 1024;
}

std::unique_ptr<Runtime> Runtime::start(const WindowOptions& options) {
    // Left to itself the allocator soon serves textures from the heap, where each level leaves holes that stay
    // resident.
    mallopt(M_MMAP_THRESHOLD, k_largeBlockBytes);
    std::unique_ptr<Window> window = Window::open(options);
    return window ? std::make_unique<Runtime>(std::move(window), !options.offscreen) : nullptr;
}

Runtime::Runtime(std::unique_ptr<Window> openWindow, bool audible) : window(std::move(openWindow)) {
    // A runtime starts afresh, whatever one before it in the same process left: where assets are looked for, the
    // stage's scales, and fingers still down.
    files::setAssetRoots({getPackagedAssets()});
    files::setSearchPaths({""});
    stage() = Stage();
    input().forgetTouches();
    stage().setFrameSize(window->getPixelSize());
    stage().setDesignSize(window->getPixelSize());
    audio::open(audible);
}

Runtime::~Runtime() {
    stage().removeAllScenes();
    application.reset();
    drainAutoreleased();
    releaseGraphics();
    forgetAssets();
    audio::close();
}

// What the caches hold lives in the window's GL context, which ends with it: a runtime started later must not meet
// names that its own context never made.
void Runtime::releaseGraphics() {
    specimens::clear();
    frames::releaseAll();
    textures::releaseAll();
    programs::releaseAll();
    renderer().releaseBuffers();
}

// A runtime started later looks for its assets in folders of its own, where the same names may hold other files or
// none: it must read them afresh, and report afresh those that are missing or broken.
void Runtime::forgetAssets() {
    Font::forgetAll();
    EmitterSettings::forgetAll();
}

std::string Runtime::getPackagedAssets() {
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    const std::string beside = concat(programFolder ? programFolder.get() : "", "assets");
    return programFolder && files::isDirectory(beside) ? beside : BRASSQUALL_ASSETS;
}

bool Runtime::launch(std::unique_ptr<Application> game) {
    application = std::move(game);
    return application->onLaunch();
}

void Runtime::runFrame(float dt) {
    if (!stage().areFramesRunning()) return;
    clock::advance(dt);
    stage().update(dt);
    stage().draw();
    if (const GLenum error = glGetError()) logError("GL error 0x", std::hex, error);
    window->present();
    audio::endFrame(dt);
}

void Runtime::setInBackground(bool background) {
    if (std::exchange(inBackground, background) == background || !application) return;
    input().cancelTouches();
    background ? application->onBackground() : application->onForeground();
}

}
