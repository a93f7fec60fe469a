#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "core/Sound.h"
#include "scripting/ScriptedMovements.h"

class LuaState;
struct lua_State;

/// The level's Lua state and all that its scripts have set going: movements, a camera move, flags, a level change.
class ScriptManager : public Singleton<ScriptManager> {
public:
    using PushArguments = std::function<void(lua_State*)>;

    ScriptManager();
    ~ScriptManager() override;

    void update(float dt);

    lua_State* getLuasState() const;

    /// Calls a Lua global now and gives its integer result, or 0.
    int call(const char* function, const PushArguments& arguments);

    /// Calls a Lua global now or, from a physics callback or another posted call, as soon as that has returned.
    /// Nothing is called once the level is ending.
    void post(const char* function, PushArguments arguments);

    /// Resumes the scripts that wait for the name, followed by the object's id if there is one.
    void sendSignal(const char* name, GameObject* object = nullptr);

    bool getCutsceneMode() const { return cutsceneMode; }
    void setCutsceneMode(bool on);
    void skipCutSceneMode();

    void moveTo(GameObject* object, float x, float y, float seconds) { movements.moveTo(object, {x, y}, seconds); }
    void throwTo(GameObject* object, float x, float y, float seconds) { movements.throwTo(object, {x, y}, seconds); }
    void rotateTo(GameObject* object, float angle, float seconds) { movements.rotateTo(object, angle, seconds); }
    void stop(GameObject* object) { movements.stop(object); }
    void destroyObject(GameObject* object);
    void moveCamera(float fromX, float fromY, float toX, float toY, float seconds);

    /// The flags that the save game keeps; an unset one is empty.
    std::string getGameDictValue(const std::string& key) const;
    void setGameDictValue(const std::string& key, const std::string& value) { gameDict[key] = value; }
    const std::map<std::string, std::string>& getGameDict() const { return gameDict; }

    /// The change happens in the next update.
    void loadLevel(const std::string& map, const std::string& spawn);

    /// A loop ends with the level.
    void playSound(const std::string& file, bool loop);

    // What the Lua globals of like names do.
    static bool isThereAnyOpenDialogBox();
    static void closeDialogBoxes();
    static void ejectDriver();
    static void equip(const std::string& itemName, bool equipped);
    static bool hasItem(const std::string& itemName);
    static bool hasItemEquipped(const std::string& itemName);
    static void saveGame();
    static void playCinematic(int type);
    static void setMainLayerVisible(bool visible);
    static void switchGameObject(const std::string& name);
    static void setFluidHeightOffset(const std::string& name, float offset, float seconds);
    static void destroyAllRespawnerObjects(const std::string& name);
    static void startSelfdestructionCountDown(float seconds);
    static void stopSelfdestructionCountDown();
    static void createSmokeEffect(const b2Vec2& point);
    static void createDustEffect(const b2Vec2& point, float scale, bool endless);
    static void createBigExplosionOnScreenEffect();
    static void createBigExplosionEffect(const b2Vec2& point);
    static void showSpellEffect(const b2Vec2& point);
    static void showConfettiEffect();
    static void showJetEffect();
    static void loadMainMenu();
    static void loadAboutMenu();

private:
    struct PostedCall {
        const char* function;
        PushArguments arguments;
    };

    struct CameraMove {
        b2Vec2 from;
        b2Vec2 to;
        double start;
        float duration;
    };

    void runPostedCalls();
    void updateCameraMove();
    void finishCameraMove();

    ScriptedMovements movements;
    std::optional<CameraMove> cameraMove;
    std::map<std::string, std::string> gameDict;
    std::map<std::string, LoopingSound> loops;
    std::deque<PostedCall> postedCalls;
    std::string pendingMap;
    std::string pendingSpawn;
    bool cutsceneMode = false;
    bool skipRequested = false;
    bool runningPostedCalls = false;
    std::unique_ptr<LuaState> luaState;
};
