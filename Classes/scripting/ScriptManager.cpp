/*
 * Drives a level's scripts frame by frame and carries out what they order over time. Each update
 * moves the clock, wakes waiting Lua threads, then applies movements, the camera move and a
 * requested level change. Events from the game arrive through post, which queues them so that they
 * run one after another. A finished movement comes back the same way, as a signal that waiting
 * scripts can resume on.
 */
#include "scripting/ScriptManager.h"

#include "GUI/DialogBox/HudDialog.h"
#include "core/GameObjectManager.h"
#include "core/GraphicsManager.h"
#include "level/LevelManager.h"
#include "level/MainLayerCamera.h"
#include "physics/BodyQueue.h"
#include "scripting/LuaBinding.h"

ScriptManager::ScriptManager()
    : movements([this](GameObject* object) { sendSignal("movementFinished", object); }),
      luaState(std::make_unique<LuaState>()) {
    LuaBinding::registerObjectClass(getLuasState());
    luaState->runFile("WaitSupport.lua");
    luaState->runFile("ScriptLoader.lua");
    LuaBinding::registerGlobals(getLuasState());
}

// Defined here because unique_ptr needs the complete LuaState, which the header only declares. As
// the last member, luaState is destroyed first, so finalizers run while the other members still
// exist.
ScriptManager::~ScriptManager() = default;

void ScriptManager::update(float dt) {
    // Comes before the scripts wake, so that what they order in this frame starts at the new time.
    movements.advanceClock(dt);
    if (std::exchange(skipRequested, false)) luaState->call("onSkipScripts");
    // Only a missing function ends the update here; a call that fails still yields 0 and lets the
    // movements go on.
    if (!luaState->call("wakeUpWaitingThreads", [dt](lua_State* lua) { LuaBinding::push(lua, dt); })) return;

    movements.apply();
    updateCameraMove();
    if (!pendingMap.empty()) {
        // The name is emptied before the load starts, so one request loads once. An empty name
        // means that no change is pending.
        LevelManager::getInstance()->loadLevel(std::exchange(pendingMap, {}), true, pendingSpawn, true, b2Vec2_zero);
    }
}

lua_State* ScriptManager::getLuasState() const {
    return luaState->get();
}

int ScriptManager::call(const char* function, const PushArguments& arguments) {
    return luaState->call(function, arguments).value_or(0);
}

// The name is kept as a pointer and must outlive the queue, as a literal does. The arguments are
// pushed later, so their closure should hold copies.
void ScriptManager::post(const char* function, PushArguments arguments) {
    const GameObjectManager* level = GameObjectManager::findInstance();
    if (!level || level->isEnding()) return;
    postedCalls.push_back({function, std::move(arguments)});
    BodyQueue::run([] {
        // Looks the manager up again, since it may be gone when the queue gets to this.
        if (ScriptManager* scripts = findInstance()) scripts->runPostedCalls();
    });
}

void ScriptManager::runPostedCalls() {
    // A posted call may post another. The inner run returns at once and the outer loop picks it
    // up, which keeps the order: if A posts C while B waits, they run as A, B, C.
    if (std::exchange(runningPostedCalls, true)) return;
    while (!postedCalls.empty()) {
        const PostedCall posted = std::move(postedCalls.front());
        postedCalls.pop_front();
        call(posted.function, posted.arguments);
    }
    runningPostedCalls = false;
}

void ScriptManager::sendSignal(const char* name, GameObject* object) {
    // For an object with id 12, "movementFinished" becomes "movementFinished12".
    const std::string signal = object ? name + std::to_string(object->id) : name;
    post("signal", [signal](lua_State* lua) { LuaBinding::push(lua, signal); });
}

void ScriptManager::setCutsceneMode(bool on) {
    cutsceneMode = on;
    GraphicsManager::getInstance()->setCutSceneMode(on);
}

void ScriptManager::skipCutSceneMode() {
    skipRequested = true;
    closeDialogBoxes();
    if (cameraMove) finishCameraMove();
}

void ScriptManager::destroyObject(GameObject* object) {
    object->noDrops = false;
    object->destroyInTheNextTick = true;
    object->setEnable(false);
    // Dropped without arriving, so no movementFinished signal follows for them.
    movements.stopAll(object);
}

void ScriptManager::moveCamera(float fromX, float fromY, float toX, float toY, float seconds) {
    cameraMove = CameraMove{{fromX, fromY}, {toX, toY}, movements.getTime(), seconds};
}

void ScriptManager::updateCameraMove() {
    if (!cameraMove) return;
    const auto elapsed = static_cast<float>(movements.getTime() - cameraMove->start);
    MainLayerCamera* camera = GraphicsManager::getInstance()->getCamera();
    // A move of 0 seconds ends here, before the division below.
    if (!camera || elapsed >= cameraMove->duration) return finishCameraMove();

    // From x 0 to 10 in 2 seconds, 0.5 seconds give 0 + 0.25 * 10 = 2.5.
    camera->fixedTargetPosition =
        cameraMove->from + elapsed / cameraMove->duration * (cameraMove->to - cameraMove->from);
    if (camera->cameraType != MainLayerCamera::locked) {
        camera->cameraType = MainLayerCamera::locked;
        camera->centerAtTarget();
    }
}

void ScriptManager::finishCameraMove() {
    if (MainLayerCamera* camera = GraphicsManager::getInstance()->getCamera())
        camera->fixedTargetPosition = cameraMove->to;
    cameraMove.reset();
}

std::string ScriptManager::getGameDictValue(const std::string& key) const {
    const auto entry = gameDict.find(key);
    return entry == gameDict.end() ? std::string() : entry->second;
}

void ScriptManager::loadLevel(const std::string& map, const std::string& spawn) {
    pendingMap = map;
    pendingSpawn = spawn;
}

void ScriptManager::playSound(const std::string& file, bool loop) {
    if (loop) {
        // The first request creates the loop; later ones for the same file play that one again
        // instead of adding another.
        loops.try_emplace(file, file).first->second.play();
    } else {
        ::playSound(file);
    }
}

bool ScriptManager::isThereAnyOpenDialogBox() {
    return HudDialog::isAnyShown();
}

void ScriptManager::closeDialogBoxes() {
    HudDialog::dismissFirst();
}
