#pragma once

#include "GUI/DialogBox/DialogBox.h"
#include "GUI/hud/HudLayer.h"
#include "core/GraphicsManager.h"
#include "scripting/LuaState.h"
#include "scripting/ScriptManager.h"
#include "tests/support/LevelTest.h"

/// A level test that can speak Lua.
class ScriptTest : public LevelTest {
protected:
    /// Runs the code among the level's globals. Gives what it returns, joined by blanks, or its error.
    static std::string lua(const std::string& code) {
        lua_State* state = ScriptManager::getInstance()->getLuasState();
        const std::string program =
            "local function all(...) local texts = {} for i = 1, select('#', ...) do "
            "texts[i] = tostring((select(i, ...))) end return table.concat(texts, ' ') end "
            "return all((function() " +
            code + " end)())";
        if (luaL_loadstring(state, program.c_str()) == 0) lua_pcall(state, 0, 1, 0);
        const std::string result = lua_tostring(state, -1);
        lua_pop(state, 1);
        return result;
    }

    /// From now on the Lua table `heard` lists every signal.
    static void recordSignals() {
        lua("heard = {} local pass = signal function signal(name) heard[#heard + 1] = name pass(name) end");
    }
    static int timesHeard(const std::string& name) {
        return std::stoi(
            lua("local n = 0 for _, s in ipairs(heard) do if s == '" + name + "' then n = n + 1 end end return n"));
    }

    /// The oldest box on the HUD, or null.
    static DialogBox* dialog() {
        return dynamic_cast<DialogBox*>(
            GraphicsManager::getInstance()->getHudLayer()->getChildByTag(DialogBox::k_dialogBoxTag));
    }
};
