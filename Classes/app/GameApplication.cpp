#include "app/GameApplication.h"

#include <algorithm>

#include "GUI/scenes/SplashScreen.h"
#include "app/AppEvents.h"
#include "app/GameOptions.h"
#include "core/FadeMusicManager.h"
#include "core/InputManager.h"
#include "core/LanguageManager.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/scene/Stage.h"
#include "level/LevelManager.h"

using namespace engine;

namespace {

constexpr Size k_designSize{480, 320};
constexpr Size k_smallResources{480, 320};
constexpr Size k_mediumResources{1024, 768};
constexpr Size k_largeResources{2048, 1536};

// The screens are laid out from the visible height, for windows of these shapes, width to height. Narrower, the
// inventory no longer fits across; wider, the level numbers no longer fit down, and wider still the touch buttons run
// into the pause button.
constexpr Size k_narrowestShape{4, 3};
constexpr Size k_widestShape{12, 5};

// The first is searched first.
constexpr const char* k_assetFolders[] = {"language",        "myScripts", "profiles", "textures", "fonts",
                                          "levels/mapIcons", "levels",    "Videos",   "Sfx",      "Shaders"};

void addSearchPaths() {
    files::purgeLookupCache();
    std::vector<std::string> paths = files::getSearchPaths();
    paths.insert(paths.begin(), std::begin(k_assetFolders), std::end(k_assetFolders));
    files::setSearchPaths(std::move(paths));
}

float contentScaleFor(float frameHeight) {
    const Size resources = frameHeight > k_mediumResources.height  ? k_largeResources
                           : frameHeight > k_smallResources.height ? k_mediumResources
                                                                   : k_smallResources;
    return std::min(resources.width / k_designSize.width, resources.height / k_designSize.height);
}

bool isShapeLaidOut(Size frame) {
    // Multiplied, not divided, so that 1024x768 is exactly 4:3.
    return frame.width * k_narrowestShape.height >= frame.height * k_narrowestShape.width &&
           frame.width * k_widestShape.height <= frame.height * k_widestShape.width;
}

bool checkWindowShape() {
    const Size frame = stage().getFrameSize();
    if (isShapeLaidOut(frame)) return true;
    logError("Cannot play in a window of ", frame.width, 'x', frame.height,
             ": the screens are laid out for shapes from ", k_narrowestShape.width, ':', k_narrowestShape.height,
             " to ", k_widestShape.width, ':', k_widestShape.height);
    return false;
}

}

// A game launched after this one in the same process reads its own writable folder and language, and finds no
// mission chosen, no key held and no device in hand.
GameApplication::~GameApplication() {
    FadeMusicManager::finish();
    LevelManager::destroyInstance();
    LanguageManager::destroyInstance();
    InputManager::destroyInstance();
}

bool GameApplication::onLaunch() {
    if (!checkWindowShape()) return false;
    GameOptions::load();
    addSearchPaths();
    stage().setDesignSize(k_designSize);
    stage().setContentScale(contentScaleFor(stage().getFrameSize().height));
    FadeMusicManager::init();
    InputManager::getInstance();  // from now on it hears which device the player picks up
    stage().replaceScene(SplashScreen::scene());
    return true;
}

void GameApplication::onBackground() {
    GameOptions::store();
    stage().stopFrames();
    if (GameOptions::s_musicActive && audio::isMusicPlaying()) audio::pauseMusic();
    if (GameOptions::s_soundActive) audio::stopAllEffects();
    g_onAppPaused.notify(false);
    g_onAppEntersBackground.notify();
}

void GameApplication::onForeground() {
    stage().startFrames();
    if (GameOptions::s_musicActive) audio::resumeMusic();
    g_onAppPaused.notify(false);
    g_onAppEntersForeground.notify();
}
