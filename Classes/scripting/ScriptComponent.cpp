#include "scripting/ScriptComponent.h"

#include <algorithm>
#include <functional>
#include <regex>

#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "engine/platform/Files.h"
#include "graphics/effects/Effects.h"
#include "level/cinematics/CinematicManager.h"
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

/// Calls use(name) with the first group of each match.
void forEachMatch(const std::string& text, const std::regex& pattern, const std::function<void(std::string)>& use) {
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator();
         ++match) {
        use((*match)[1]);
    }
}

/// The effects that only scripts show, each by a call of its own.
struct ScriptedEffect {
    const char* call;
    void (*preload)();
};
constexpr ScriptedEffect k_scriptedEffects[] = {{"confettiEffect", preloadConfettiEffect},
                                                {"jetEffect", preloadJetEffect}};

void preloadScriptedEffect(const std::string& call) {
    const auto effect = std::ranges::find(k_scriptedEffects, call, &ScriptedEffect::call);
    if (effect != std::end(k_scriptedEffects)) effect->preload();
}

/// What the script makes by a name written out, the effects that it shows and the cinematics it plays are read with
/// the level rather than in the middle of a fight. A script may also pick the cinematic by its object's name.
void prepareFor(const std::string& script, const GameObject& owner) {
    static const std::regex k_spawn(R"re(createObject\s*\(\s*"(\w+)"\s*\))re");
    static const std::regex k_effect(R"re((\w+Effect)\s*\()re");
    static const std::regex k_cinematic(R"re(cinematicType\s*\.\s*(\w+))re");
    forEachMatch(script, k_spawn, GameObjectManager::preloadObject);
    forEachMatch(script, k_effect, preloadScriptedEffect);
    forEachMatch(script, k_cinematic, CinematicManager::prefetch);
    if (script.find("cinematicType[") != script.npos) CinematicManager::prefetch(owner.name);
}

}  // namespace

ScriptComponent::ScriptComponent(GameObject* owner, const std::string& scriptName)
    : Component(owner), scriptName(scriptName), scriptId(load()) {}

int ScriptComponent::load() const {
    const std::string file = scriptName + ".lua";
    const std::string script = engine::files::readAsset(file).value_or("");
    prepareFor(script, *owner);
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
