/*
 * Gives a Lua state the game's global functions and enumeration tables. registerGlobals runs one
 * group of definitions after another, and each define wraps a C++ function in a Lua closure that
 * reads the arguments by parameter type, calls the function and pushes its result. The functions
 * find the level, graphics and script managers at the time of the call, not at registration. Those
 * that depend on a camera, a player or a looked-up object mostly do nothing when it is absent, so
 * a script need not check first.
 */
#include "app/GameOptions.h"
#include "core/FadeMusicManager.h"
#include "core/GameObjectManager.h"
#include "core/GraphicsManager.h"
#include "core/InputManager.h"
#include "core/Inventory.h"
#include "graphics/weather/WeatherSystem.h"
#include "level/MainLayerCamera.h"
#include "player/Character.h"
#include "player/items/Item.h"
#include "scripting/LuaBinding.h"
#include "scripting/ScriptManager.h"

namespace LuaBinding {

namespace {

using Text = const std::string&;

GameObjectManager& level() {
    return *GameObjectManager::getInstance();
}
GraphicsManager& graphics() {
    return *GraphicsManager::getInstance();
}
ScriptManager& scripts() {
    return *ScriptManager::getInstance();
}

/// Scripts that misbehave by running at their top level run before there is a camera.
void withCamera(const std::function<void(MainLayerCamera&)>& use) {
    // Without a camera the request is dropped, not kept for later.
    if (MainLayerCamera* camera = graphics().getCamera()) use(*camera);
}

int idOf(const GameObject* object) {
    // No object gives 0, so the script receives a number either way. An id too large for int comes
    // out negative, which the reading of unsigned arguments turns back.
    return object ? static_cast<int>(object->id) : 0;
}

void setCameraType(Entry<k_cameraType> entry) {
    withCamera([&](MainLayerCamera& camera) {
        // The entry is empty for anything that is not from the cameraType table. Asking for the
        // current type again returns here too, so the view does not jump back to the target.
        if (!entry || camera.cameraType == MainLayerCamera::CameraType(*entry)) return;
        camera.cameraType = MainLayerCamera::CameraType(*entry);
        camera.centerAtTarget();
    });
}

void setCameraTarget(unsigned id) {
    // Looked up first, so an unknown id keeps the camera on its present target.
    if (GameObject* target = level().getObjFromId(id)) withCamera([=](auto& camera) { camera.setTarget(target); });
}

void setCameraFixedTargetPos(b2Vec2 position) {
    withCamera([=](auto& camera) { camera.fixedTargetPosition = position; });
}

void centerAtTarget() {
    // std::function accepts the member function directly and calls it on the camera it is given.
    withCamera(&MainLayerCamera::centerAtTarget);
}

void setZoomAmount(float amount) {
    withCamera([=](auto& camera) { camera.setZoomAmount(amount); });
}

void moveCameraFromTo(b2Vec2 from, b2Vec2 to, float seconds) {
    scripts().moveCamera(from.x, from.y, to.x, to.y, seconds);
}

GameObject* getFirstObjectFromNameContaining(Text text) {
    // An empty text is found in every name, so without this line the first object of the level
    // would be returned.
    if (text.empty()) return nullptr;
    for (GameObject* object : level().getObjects()) {
        if (object->name.find(text) != std::string::npos) return object;
    }
    return nullptr;
}

GameObjectBridge* createObject(Text profileName) {
    // Created at the origin; the script places it afterwards through the handle it gets back.
    const GameObject* object = level().createObject(profileName, b2Vec2_zero, false);
    // Returning the bridge and not the object selects the push that gives nil on failure, where
    // the one for objects pushes no value.
    return object ? object->bridge.get() : nullptr;
}

void runCinematic(Entry<k_cinematicType> entry) {
    if (entry) ScriptManager::playCinematic(*entry);
}

void showPlayerWeapon(bool visible) {
    // Null without a player as well as without a current weapon, so the next line covers both.
    const Item* weapon = level().player ? level().player->inventory->currentWeapon : nullptr;
    if (!weapon || !weapon->equipped) return;
    if (auto* view = weapon->getComponent<Components::RenderComponent>()) view->setVisible(visible);
}

void equipItemWithID(unsigned id) {
    // The cast gives null for an unknown id and for an object that is not an item, so one test
    // serves both.
    auto* item = dynamic_cast<Item*>(level().getObjFromId(id));
    if (item && level().player) level().player->equip(item, true, b2Vec2_zero);
}

void setPlayerOxygen(float oxygen) {
    if (level().player) level().player->oxygen = oxygen;
}

float getPlayerOxygen() {
    // Without a player the answer is 0, which a script cannot tell from a player who has run out.
    return level().player ? level().player->oxygen : 0.0f;
}

void fadeInBackgroundMusic(Text file, bool loop) {
    // With music switched off the request is forgotten, so turning it on later does not start this
    // piece.
    if (GameOptions::s_musicActive) FadeMusicManager::fadeInBackgroundMusic(file, loop);
}

// Deduces the parameter types from the function pointer and builds an adapter for them. For
// setZoomAmount they are just float: a script's setZoomAmount(2) reads argument 1 as 2.0, calls
// the function and returns no values. Text parameters refer to strings that invoke holds, so they
// are valid only during the call.
template <class Result, class... Parameters>
void define(lua_State* lua, const char* name, Result (*function)(Parameters...)) {
    // Must capture nothing, or it would not convert to lua_CFunction. That is why the target
    // travels as the closure's upvalue; the adapter uses only the type of function, not its value.
    const lua_CFunction adapter = [](lua_State* caller) {
        const auto target = reinterpret_cast<decltype(function)>(lua_touserdata(caller, lua_upvalueindex(1)));
        // Lenient flags follow Lua's own truth: nil, false or a missing argument is false, and
        // anything else is true, even 0.
        return invoke<Parameters...>(caller, {caller, 1, Arguments::Flags::lenient}, target);
    };
    lua_pushlightuserdata(lua, reinterpret_cast<void*>(function));
    lua_pushcclosure(lua, adapter, 1);
    lua_setglobal(lua, name);
}

template <class Lambda>
void define(lua_State* lua, const char* name, Lambda function) {
    // The plus turns a lambda without captures into a function pointer, and the more specialised
    // overload above then takes it, so this does not call itself. A lambda with captures would not
    // compile.
    define(lua, name, +function);
}

void defineGameFlow(lua_State* lua) {
    // Methods of an instance need such a lambda to fetch it at each call; static functions can be
    // passed as they are.
    define(lua, "switchPause", [] { level().switchPause(); });
    define(lua, "setGameFrozen", [](bool frozen) { level().setGameFrozen(frozen); });
    define(lua, "isGameFrozen", [] { return level().isGameFrozen(); });
    define(lua, "setUserInputEnabled", [](bool on) { InputManager::getInstance()->setInputEnabled(on); });
    define(lua, "setCutSceneMode", [](bool on) { scripts().setCutsceneMode(on); });
    define(lua, "skipCutScene", [] { scripts().skipCutSceneMode(); });
    define(lua, "setGameVisible", ScriptManager::setMainLayerVisible);
    define(lua, "saveCurrentGame", ScriptManager::saveGame);
    define(lua, "loadMap", [](Text map, Text spawn) { scripts().loadLevel(map, spawn); });
    define(lua, "runCinematic", runCinematic);
    define(lua, "goToMainMenu", ScriptManager::loadMainMenu);
    define(lua, "goToAboutMenu", ScriptManager::loadAboutMenu);
    define(lua, "startSelfdestruction", ScriptManager::startSelfdestructionCountDown);
    define(lua, "stopSelfdestruction", ScriptManager::stopSelfdestructionCountDown);
    define(lua, "setMeta", [](Text key, Text value) { scripts().setGameDictValue(key, value); });
    define(lua, "getMeta", [](Text key) { return scripts().getGameDictValue(key); });
    define(lua, "isThereAnyOpenDialog", ScriptManager::isThereAnyOpenDialogBox);
    define(lua, "closeDialogBox", ScriptManager::closeDialogBoxes);
}

void defineObjects(lua_State* lua) {
    define(lua, "getObjectFromName", [](Text name) { return level().getGameObject(name); });
    define(lua, "getFirstObjectFromNameContaining", getFirstObjectFromNameContaining);
    define(lua, "createObject", createObject);
    define(lua, "switchObject", ScriptManager::switchGameObject);
    define(lua, "setHeightOffsetForFluid", ScriptManager::setFluidHeightOffset);
    define(lua, "destroyAllObjectsCreatedByRespawner", ScriptManager::destroyAllRespawnerObjects);
    define(lua, "getPlayerId", [] { return idOf(level().player); });
    define(lua, "getEnemyTargetId", [] { return idOf(level().getEnemyTarget()); });
}

void definePlayer(lua_State* lua) {
    define(lua, "ejectPlayer", ScriptManager::ejectDriver);
    define(lua, "equipItemWithName", ScriptManager::equip);
    define(lua, "equipItemWithID", equipItemWithID);
    define(lua, "hasItemWithName", ScriptManager::hasItem);
    define(lua, "hasItemEquippedWithName", ScriptManager::hasItemEquipped);
    define(lua, "showPlayerWeapon", showPlayerWeapon);
    define(lua, "setPlayerOxygen", setPlayerOxygen);
    define(lua, "getPlayerOxygen", getPlayerOxygen);
}

void defineCamera(lua_State* lua) {
    define(lua, "setCameraType", setCameraType);
    define(lua, "setCameraTarget", setCameraTarget);
    define(lua, "setCameraFixedTargetPos", setCameraFixedTargetPos);
    define(lua, "centerAtTarget", centerAtTarget);
    define(lua, "setZoomAmount", setZoomAmount);
    define(lua, "shakeScreen", [](float seconds) { graphics().shake(seconds); });
    // Each point takes two numbers, so moveCameraFromTo(0, 0, 10, 5, 2) goes from (0, 0) to (10,
    // 5) in 2 seconds.
    define(lua, "moveCameraFromTo", moveCameraFromTo);
    define(lua, "activeFadeInEffect", [](float seconds) { graphics().activeFadeInEffect(seconds); });
}

void defineEffects(lua_State* lua) {
    define(lua, "spellEffect", ScriptManager::showSpellEffect);
    define(lua, "confettiEffect", ScriptManager::showConfettiEffect);
    define(lua, "jetEffect", ScriptManager::showJetEffect);
    define(lua, "createSmoke", ScriptManager::createSmokeEffect);
    define(lua, "createDust", ScriptManager::createDustEffect);
    define(lua, "createExplosionOnScreen", ScriptManager::createBigExplosionOnScreenEffect);
    define(lua, "createBigExplosion", ScriptManager::createBigExplosionEffect);
    define(lua, "playSound", [](Text file, bool loop) { scripts().playSound(file, loop); });
    define(lua, "fadeInBackgroundMusic", fadeInBackgroundMusic);
    define(lua, "fadeOutAndStopBackgroundMusic", FadeMusicManager::fadeOutAndStopBackgroundMusic);
    define(lua, "setWind", [](b2Vec2 wind) { WeatherSystem::getInstance()->setWind({wind.x, wind.y}); });
}

void defineEnumerations(lua_State* lua) {
    // Closes each list of names and values; it is typed as a pointer to char because it stands
    // where the next name would.
    constexpr const char* k_end = nullptr;
    // A new emotion also needs a higher k_emotionCount in GameObjectBridge.cpp, or showEmoticon
    // will ignore it.
    add_enum_to_lua(lua, k_emotions, "love", 0, "confusion", 1, "surprise", 2, "happiness", 3, "anger", 4, "sleep", 5,
                    "ko", 6, k_end);
    add_enum_to_lua(lua, k_cinematicType, "telepor", 0, "secretLab", 1, "helicopter", 2, "rocket", 3, "ufo", 4, k_end);
    // setCameraType casts these numbers straight to MainLayerCamera::CameraType, so they have to
    // follow that enumeration.
    add_enum_to_lua(lua, k_cameraType, "locked", 0, "centered", 1, "simpleFollow", 2, "smooth", 3, "smoothForward", 4,
                    k_end);
}

}

void registerGlobals(lua_State* lua) {
    defineGameFlow(lua);
    defineObjects(lua);
    definePlayer(lua);
    defineCamera(lua);
    defineEffects(lua);
    defineEnumerations(lua);
}

}
