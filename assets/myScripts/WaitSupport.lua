-- Threads that wait for time or for a signal, and the story helpers built on them. See docs/scripting.md.
-- The game calls wakeUpWaitingThreads, signal and onSkipScripts. Its own globals do not exist yet when this file runs.

local TIME_TOLERANCE = 1e-4 -- sixty steps of 1/60 s in single precision must count as a second
local MOVEMENT_GRACE = 0.1 -- how long after its planned end a movement's signal is still expected
local MAX_SKIPPED_WAITS = 1000 -- keeps a skipped cut-scene that loops from hanging the game

local clock = 0
local waits = {} -- {thread, signal, deadline}, oldest first
local cutscenes = {} -- thread -> {skipped, skippedWaits}
local errors = {}

local function resume(thread, ...)
    local ok, message = coroutine.resume(thread, ...)
    if ok then return end
    errors[#errors + 1] = tostring(message)
    if cutscenes[thread] then cutscenes[thread].finish() end
end

-- Resumes the threads that are waiting now and match; a wait begun meanwhile is left for the next round.
local function release(matches, result)
    local due
    local index = 1
    while waits[index] do
        if matches(waits[index]) then
            due = due or {}
            due[#due + 1] = table.remove(waits, index).thread
        else
            index = index + 1
        end
    end
    if not due then return end
    for _, thread in ipairs(due) do resume(thread, result) end
end

local function isOverdue(wait)
    return wait.deadline and wait.deadline <= clock + TIME_TOLERANCE
end

function isSkipping()
    local scene = cutscenes[coroutine.running() or false]
    return scene ~= nil and scene.skipped
end

local function wait(signalName, seconds)
    local thread = coroutine.running()
    if not thread then error("cannot wait here: use runProcess", 3) end
    if isSkipping() then
        local scene = cutscenes[thread]
        scene.skippedWaits = scene.skippedWaits + 1
        if scene.skippedWaits <= MAX_SKIPPED_WAITS then return false end
    end
    waits[#waits + 1] = {thread = thread, signal = signalName, deadline = seconds and clock + seconds}
    return coroutine.yield()
end

-- Called by the game ------------------------------------------------------------------------------------------------

function wakeUpWaitingThreads(dt)
    clock = clock + dt
    release(isOverdue, false)
    -- Raised here, where no script is above us, so that one thread's error reaches the log and stops no other.
    if #errors > 0 then error(table.remove(errors, 1), 0) end
end

function signal(name)
    release(function(entry) return entry.signal == name end, true)
end

function onSkipScripts()
    for _, scene in pairs(cutscenes) do scene.skipped = true end
    release(function() return true end, false)
end

-- Threads -----------------------------------------------------------------------------------------------------------

function scriptClock()
    return clock
end

function runProcess(body, ...)
    local thread = coroutine.create(function(...) body(...) end)
    resume(thread, ...)
    return thread
end

function waitSeconds(seconds)
    wait(nil, seconds)
end

-- True when the signal came; false after a skip or when the optional time ran out.
function waitSignal(name, seconds)
    return (wait(name, seconds))
end

function waitUntil(condition)
    while not condition() do wait(nil, 0) end
end

-- Ids come signed from getID and unsigned in signals.
function signalOf(name, object)
    return string.format("%s%.0f", name, (object:getID() or 0) % 2 ^ 32)
end

-- Story helpers -----------------------------------------------------------------------------------------------------

-- Plays the animation "<looks>_idle", and "<looks>_talk" whenever the character talks.
function bringToLife(character, looks)
    character.looks = looks
    character:setAnimation(looks .. "_idle", true)
end

-- A speaker who is gone, or was never there, says nothing.
function talk(speaker, ...)
    if isSkipping() or not (speaker and speaker:getID()) then return end
    if speaker.looks then speaker:setAnimation(speaker.looks .. "_talk", true) end
    speaker:say(...)
    waitSignal("dialogBoxClosed")
    if speaker.looks then bringToLife(speaker, speaker.looks) end
end

function face(object, other)
    if not (object and other) then return end
    local x, otherX = object:getPos(), other:getPos()
    if x and otherX then object:setFlipped(otherX < x) end
end

-- Starts a movement and waits for its end. A skip puts the object where it was going.
local function perform(object, seconds, start, arrive)
    if not isSkipping() then
        start()
        if waitSignal(signalOf("movementFinished", object), seconds + MOVEMENT_GRACE) then return end
        if not isSkipping() then return end
        object:stop()
    end
    arrive()
end

function move(object, x, y, seconds)
    perform(object, seconds, function() object:moveTo(x, y, seconds) end, function() object:setPos(x, y) end)
end

function throw(object, x, y, seconds)
    perform(object, seconds, function() object:throwTo(x, y, seconds) end, function() object:setPos(x, y) end)
end

function rotate(object, angle, seconds)
    perform(object, seconds, function() object:rotateTo(angle, seconds) end, function() object:rotateTo(angle, 0) end)
end

function panCamera(fromX, fromY, toX, toY, seconds)
    if isSkipping() then return end
    moveCameraFromTo(fromX, fromY, toX, toY, seconds)
    waitSeconds(seconds)
end

function followPlayer()
    moveCameraFromTo(0, 0, 0, 0, 0) -- ends a pan that is still under way, which would lock the camera again
    setCameraTarget(getEnemyTargetId())
    setCameraType(cameraType.smoothForward)
end

function cinematic(kind)
    if isSkipping() then return end
    runCinematic(kind)
    waitSignal("cinematicEnded")
end

-- Runs body between letterbox bars with the world frozen. Input stays enabled: a controller must turn the pages.
-- The player gets the game back whether the body ends, is skipped or fails.
function cutscene(body, options)
    local thread = coroutine.running()
    if not thread then error("cannot wait here: use runProcess", 2) end
    if cutscenes[thread] then return body() end
    waitUntil(function() return next(cutscenes) == nil end)

    local frozen = not (options and options.frozen == false)
    local function finish()
        cutscenes[thread] = nil
        if frozen then setGameFrozen(false) end
        setCutSceneMode(false)
        followPlayer()
    end
    cutscenes[thread] = {skipped = false, skippedWaits = 0, finish = finish}
    setCutSceneMode(true)
    if frozen then setGameFrozen(true) end
    body()
    finish()
end

-- True the first time that it is asked about a flag in a campaign. The flag is kept by the next save.
function once(flag)
    if getMeta(flag) ~= "" then return false end
    setMeta(flag, "done")
    return true
end
