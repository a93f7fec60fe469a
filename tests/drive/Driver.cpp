/*
 * Starts the game's runtime with a fixed clock, seed and language, then moves it on frame by frame
 * for a test or tool. Every frame goes through runFrames(), which calls the two hooks, counts the
 * frame and tallies the sounds it started. Of the input calls, only tap() and tapAt() run frames
 * themselves; after the others the caller has to. launch() has to come before a level is started.
 */
#include "tests/drive/Driver.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <filesystem>

#include "GUI/scenes/LoadingScene.h"
#include "app/GameApplication.h"
#include "core/GameObjectManager.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "level/LevelManager.h"

namespace {
constexpr std::int64_t k_epoch = 1'800'000'000;
// Five seconds of game at 60 frames a second; a level that takes longer to load counts as failed.
constexpr int k_maxLoadingFrames = 300;
constexpr int k_tapFinger = 0;

std::string makeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "brassquall-XXXXXX";
    // mkdtemp() replaces the six X's in place, so it needs the string's own writable buffer, and
    // path then holds the real name.
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make a temporary folder");
    return path;
}

/// The GL driver keeps a few tables for good. Were it unloaded with the window, they would be reported as leaks.
void keepLibrariesLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    // RTLD_NOLOAD only finds libraries that are already in memory, and RTLD_NODELETE pins them
    // there, so the handle is not needed afterwards.
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

std::string className(const engine::Node& node) {
    // The demangled name is allocated with malloc() and has to go back through free(). It is null
    // when demangling fails, which gives an empty name.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : "";
}
}

Driver::Driver(DriverOptions driverOptions) : options(std::move(driverOptions)) {
    runtime = engine::Runtime::start({"Brassquall", options.width, options.height, false, true});
    if (!runtime) throw std::runtime_error("The driver cannot draw");

    temporaryFolder = makeTemporaryFolder();
    // Filled into options itself, so that getOptions() tells the folders really in use. Folders
    // that the caller names are not removed by the destructor.
    if (options.assetFolder.empty()) options.assetFolder = temporaryFolder + "/assets";
    if (options.dataFolder.empty()) options.dataFolder = temporaryFolder + "/data";
    engine::files::setAssetRoots({options.assetFolder, engine::Runtime::getPackagedAssets()});
    engine::files::createDirectory(options.dataFolder);
    engine::files::setWritablePath(options.dataFolder);

    engine::clock::setEpoch(k_epoch);
    engine::random::setFixedSeed(options.seed);
    engine::overrideSystemLanguage(options.language);
    engine::renderer().setRasterizing(options.rasterize);
    engine::files::setReadObserver([this](const std::string& name) {
        // While a level loads, the scene is still LoadingScene and its reads are passed over. A
        // read in the 412th frame is noted as "412", the level and the file; a file read twice is
        // listed twice.
        if (GameObjectManager::findInstance() && sceneName() != "LoadingScene")
            lateReads.push_back(engine::concat(framesRun, ' ', levelName(), ' ', name));
    });
}

Driver::~Driver() {
    // The observer captures this, so it goes before any member does. The libraries are pinned
    // while the runtime still exists, and the folder is removed only after the runtime has gone.
    // The error_code keeps a failed removal from throwing out of the destructor.
    engine::files::setReadObserver(nullptr);
    keepLibrariesLoaded();
    runtime.reset();
    std::error_code ignored;
    std::filesystem::remove_all(temporaryFolder, ignored);
}

bool Driver::launch() {
    return runtime->launch(std::make_unique<GameApplication>());
}

bool Driver::startMap(const std::string& file) {
    LoadingScene::loadLevel(file, true, "", true, b2Vec2_zero, false);
    return runUntilLevelStarts();
}

bool Driver::startMission(int chapter, int mission) {
    LoadingScene::loadInChapter(chapter, mission);
    return runUntilLevelStarts();
}

// The loading scene's last act is to ask for the level's scene, which then starts with the next frame.
bool Driver::runUntilLevelStarts() {
    // Set aside so that a caller who counts frames in afterFrame does not count the loading ones;
    // beforeFrame is still called.
    const auto observer = std::exchange(afterFrame, nullptr);
    int frames = 0;
    do {
        // A scene change in the 300th frame leaves frames at 299 and succeeds; without one, frames
        // reaches 300 and the result is false.
        runFrames(1);
    } while (!(sceneName() == "LoadingScene" && engine::stage().isChangeWaiting()) && ++frames < k_maxLoadingFrames);
    afterFrame = observer;
    return frames < k_maxLoadingFrames && GameObjectManager::findInstance();
}

void Driver::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Both hooks are called even while the stage runs no frames, so a script played from
        // afterFrame moves on and can still reach its "foreground" event.
        if (beforeFrame) beforeFrame();
        if (engine::stage().areFramesRunning()) {
            // Counted before the frame runs, so that a read during the first frame is listed under
            // 1.
            ++framesRun;
            runtime->runFrame(engine::clock::k_frameSeconds);
            for (const std::string& file : engine::audio::getStartedThisFrame()) ++playCounts[file];
        }
        if (afterFrame) afterFrame();
    }
}

void Driver::press(Key key) {
    runtime->getKeyboard().setKey(key, true);
}

void Driver::release(Key key) {
    runtime->getKeyboard().setKey(key, false);
}

void Driver::tap(Key key) {
    press(key);
    runFrames(1);
    release(key);
    runFrames(1);
}

void Driver::touch(int id, engine::Vec2 pixel) {
    engine::input().touchDownOrMove(id, pixel);
}

void Driver::lift(int id) {
    engine::input().touchUp(id);
}

void Driver::tapAt(engine::Vec2 point) {
    touch(k_tapFinger, engine::stage().pointToPixel(point));
    runFrames(1);
    lift(k_tapFinger);
    runFrames(1);
}

void Driver::enterBackground() {
    runtime->setInBackground(true);
}

void Driver::enterForeground() {
    runtime->setInBackground(false);
}

engine::Image Driver::takePicture() {
    // Pixels are filled for this one draw, then the setting returns to what the options ask for.
    // No frame is run, so framesRun and the sound counts stay as they are.
    engine::renderer().setRasterizing(true);
    engine::stage().draw();
    engine::renderer().setRasterizing(options.rasterize);
    return runtime->getWindow().readPixels();
}

int Driver::timesPlayed(const std::string& file) const {
    return playCounts.contains(file) ? playCounts.at(file) : 0;
}

std::string Driver::sceneName() const {
    const engine::Scene* scene = engine::stage().getDestinationScene();
    if (!scene) return {};
    // The first child is taken for the scene's layer; a scene without children goes by its own
    // class.
    return scene->getChildren().empty() ? className(*scene) : className(*scene->getChildren().front());
}

std::string Driver::levelName() const {
    if (!GameObjectManager::findInstance()) return {};
    const LevelManager& levels = *LevelManager::getInstance();
    return levels.campaign ? levels.currentLevel : levels.getCurrentMission().map;
}

// The sanitizer guesses where the GL driver's thread-local data lies, and with some heap layouts guesses wrong and
// crashes in its own leak check.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
