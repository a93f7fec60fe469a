#include "scripting/ScriptComponent.h"

#include <regex>

#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "engine/platform/Files.h"
#include "scripting/GameObjectBridge.h"
#include "scripting/LuaBinding.h"
#include "scripting/ScriptManager.h"

namespace Components {

namespace {

template <class... Values>
void tellScript(const char* callback, Values... values) {
    ScriptManager* scripts = ScriptManager::findInstance();
    if (!scripts) return;
    scripts->post(callback, [values...](lua_State* lua) { (LuaBinding::push(lua, values), ...); });
}

/// What the script makes by a name written out is made ready with the level, not in the middle of a fight.
void preloadSpawns(const std::string& script) {
    static const std::regex k_spawn(R"re(createObject\s*\(\s*"(\w+)"\s*\))re");
    for (auto spawn = std::sregex_iterator(script.begin(), script.end(), k_spawn); spawn != std::sregex_iterator();
         ++spawn) {
        GameObjectManager::preloadObject((*spawn)[1]);
    }
}

}  // namespace

ScriptComponent::ScriptComponent(GameObject* owner, const std::string& scriptName)
    : Component(owner), scriptName(scriptName), scriptId(load()) {}

int ScriptComponent::load() const {
    const std::string file = scriptName + ".lua";
    const std::string script = engine::files::readAsset(file).value_or("");
    preloadSpawns(script);
    return ScriptManager::getInstance()->call("loadScriptContent", [&](lua_State* lua) {
        LuaBinding::push(lua, script);
        LuaBinding::push(lua, owner->bridge.get());
        LuaBinding::push(lua, file);
    });
}

void ScriptComponent::update(float dt) {
    if (!isActive()) return;
    if (!std::exchange(started, true)) tellScript("onStartInScript", scriptId);
    tellScript("onUpdateInScript", scriptId, dt);
}

void ScriptComponent::onDestroyed() {
    tellScript("onDestroyedInScript", scriptId);
}

void ScriptComponent::action(bool starts) {
    tellScript("onActionInScript", scriptId, starts);
}

void ScriptComponent::BeginContact(b2Contact* contact) {
    reportContact("onBeginContactInScript", contact);
}

void ScriptComponent::EndContact(b2Contact* contact) {
    reportContact("onEndContactInScript", contact);
}

void ScriptComponent::reportContact(const char* callback, b2Contact* contact) const {
    GameObject* a = ownerOf(contact->GetFixtureA());
    GameObject* b = ownerOf(contact->GetFixtureB());
    ScriptManager* scripts = ScriptManager::findInstance();
    if (!scripts || !a || !b || (a != owner && b != owner)) return;

    // The call waits for the step, and by then the other object may be gone.
    const engine::Weak<GameObjectBridge> other = (a == owner ? b : a)->bridge.get();
    scripts->post(callback, [id = scriptId, other](lua_State* lua) {
        LuaBinding::push(lua, id);
        LuaBinding::pushEvenIfGone(lua, other);
    });
}

}  // namespace Components
