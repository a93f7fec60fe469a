-- Gives every scripted object an environment of its own and hands the game's callbacks to it. See docs/scripting.md.

local PRESS_GAP = 0.05 -- a held button is reported every frame: a longer silence means that it was let go

local scripts = {}
local lastId = 0
local seesGlobals = {__index = _G}

function loadScriptContent(text, object, name)
    local chunk, message = loadstring(text, "@" .. (name or "script"))
    if not chunk then error(message, 0) end
    local environment = setmetatable({self = object}, seesGlobals)
    setfenv(chunk, environment)()

    lastId = lastId + 1
    scripts[lastId] = {environment = environment, threads = {}, playerContacts = {}}
    return lastId
end

local function callback(script, name)
    return script and rawget(script.environment, name)
end

local function start(script, name, ...)
    local body = callback(script, name)
    if body then script.threads[name] = runProcess(body, ...) end
end

local function startUnlessRunning(script, name)
    local thread = script.threads[name]
    if not thread or coroutine.status(thread) == "dead" then start(script, name) end
end

function onStartInScript(id)
    start(scripts[id], "onStart")
end

function onUpdateInScript(id, dt)
    local body = callback(scripts[id], "onUpdate")
    if body then body(dt) end
end

function onActionInScript(id, starts)
    local script = scripts[id]
    if not script then return end
    start(script, "onAction", starts)
    if not starts then return end
    local isNewPress = not script.lastPress or scriptClock() - script.lastPress > PRESS_GAP
    script.lastPress = scriptClock()
    if isNewPress then startUnlessRunning(script, "onUse") end
end

-- The player touches with several fixtures, and his vehicle stands in for him: they all make one visit.
local function isVisited(script)
    for visitor, contacts in pairs(script.playerContacts) do
        if contacts > 0 and visitor:getID() then return true end
    end
    return false
end

function onBeginContactInScript(id, other)
    local script = scripts[id]
    if not script then return end
    start(script, "onBeginContact", other)
    if other:getID() ~= getEnemyTargetId() then return end
    local wasVisited = isVisited(script)
    script.playerContacts[other] = (script.playerContacts[other] or 0) + 1
    if not wasVisited then startUnlessRunning(script, "onPlayerEnter") end
end

function onEndContactInScript(id, other)
    local script = scripts[id]
    if not script then return end
    start(script, "onEndContact", other)
    if (script.playerContacts[other] or 0) == 0 then return end
    script.playerContacts[other] = script.playerContacts[other] - 1
    if not isVisited(script) then startUnlessRunning(script, "onPlayerLeave") end
end

function onDestroyedInScript(id)
    start(scripts[id], "onDestroyed")
    scripts[id] = nil
end
