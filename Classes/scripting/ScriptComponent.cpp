#include "scripting/ScriptComponent.h"

#include "core/GameObject.h"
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

}  // namespace

ScriptComponent::ScriptComponent(GameObject* owner, const std::string& scriptName)
    : Component(owner), scriptName(scriptName), scriptId(load()) {}

int ScriptComponent::load() const {
    const std::string file = scriptName + ".lua";
    return ScriptManager::getInstance()->call("loadScriptContent", [&](lua_State* lua) {
        LuaBinding::push(lua, engine::files::readAsset(file).value_or(""));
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
