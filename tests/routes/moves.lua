-- The moves that routes are made of. Each watches the game and presses keys until its aim is reached, so a route
-- survives small changes to a level. Places are metres, y up; a standing ninja is 0.38 above his floor.
--
-- The driver gives:
--   press(key), release(key)  "left", "right", "up", "down", "jump", "shoot", "action", "pause", "back"
--   frame()                   runs one frame
--   game()                    {scene, level, time, fading, listening, dialog, frozen}
--   objects(nameOrClass)      a list of {class, name, x, y, vx, vy, angle, life, dead, enabled, on, flipped};
--                             a masher adds extension, and a boss that aims at a spot markX
--   me()                      the same of the player, or of what he drives, with {driving, onFloor, onWall, onStairs,
--                             swimming, oxygen, weapon, ammo}; nil outside a level
--   solid(x, y)               whether that cell is ground
--   shot(file)                saves a screenshot
--   continueSaved()           does what quitting and choosing Continue does
--
-- Two variables of the environment change how a route is played:
--   ROUTE_CONTINUES=1         each stretch starts from the save game
--   ROUTE_SHOTS=FOLDER        a screenshot is saved there every few seconds

local FPS = 60
local PATIENCE = 30 -- seconds that a move may take, unless it says otherwise
local CLOSE_ENOUGH = 0.15
local BRAKING_SECONDS = 0.06
local TAKE_OFF_FRAMES = 4
local ATTEMPTS = 5
local FRAMES_BETWEEN_SHOTS = 150
local SHOTS = os.getenv("ROUTE_SHOTS")
local FRAMES_BETWEEN_PAGES = 30 -- a box takes nearly this long to close, and a press meanwhile would fire
local KEYS = {"left", "right", "up", "down", "jump", "shoot", "action"}

local held = {}

local frameCount = 0

local function nextFrame()
    frame()
    frameCount = frameCount + 1
    if SHOTS and frameCount % FRAMES_BETWEEN_SHOTS == 0 then
        shot(("%s/%04d.png"):format(SHOTS, frameCount / FRAMES_BETWEEN_SHOTS))
    end
end

function key(name, down)
    held[name] = down
    if down then press(name) else release(name) end
end

function letGo()
    for _, name in ipairs(KEYS) do key(name, false) end
end

function fail(reason)
    local m = me() or {x = 0, y = 0, life = 0}
    error(("%s in %s at (%.1f, %.1f) after %.1f s, life %g"):format(reason, game().level, m.x, m.y, game().time, m.life), 2)
end

-- Whether the game has taken the controls: for a dialog, a cut-scene, a cinematic or a change of level.
local function interrupted()
    local g = game()
    if g.scene == "AboutMenu" or g.scene == "MainMenu" then return false end
    return g.dialog or g.frozen or g.fading or not g.listening or g.scene ~= "MainLayer"
end

-- Reads every dialog to its end, taking the first of any choices, and then takes the same keys up again.
local function sitOut()
    for _, name in ipairs(KEYS) do release(name) end
    for count = 1, 120 * FPS do
        if not interrupted() then break end
        if game().dialog and count % FRAMES_BETWEEN_PAGES == 0 then press("shoot") else release("shoot") end
        nextFrame()
    end
    if interrupted() then fail("the controls never came back") end
    for _, name in ipairs(KEYS) do key(name, held[name]) end
end

-- Called before each frame of play while it is set: for firing, or dodging, during other moves.
reflex = nil

-- One frame of play.
function tick()
    if reflex then reflex() end
    nextFrame()
    if me() and me().dead then fail("died") end
    if interrupted() then sitOut() end
end

-- Calls `each`, if given, and plays a frame, until `done` holds.
function repeatUntil(done, each, seconds)
    for _ = 1, (seconds or PATIENCE) * FPS do
        if done() then return end
        if each then each() end
        tick()
    end
    fail("got no further")
end

function wait(seconds)
    for _ = 1, seconds * FPS do tick() end
end

function waitUntil(done, seconds) repeatUntil(done, nil, seconds) end

function hold(name, seconds)
    key(name, true)
    wait(seconds)
    key(name, false)
end

function tap(name)
    hold(name, 0.05)
    wait(0.05)
end

-- The nearest living, enabled object of that name or class.
function find(nameOrClass)
    local m, best, least = me(), nil, math.huge
    for _, object in ipairs(objects(nameOrClass)) do
        local distance = (object.x - m.x) ^ 2 + (object.y - m.y) ^ 2
        if object.enabled and not object.dead and distance < least then best, least = object, distance end
    end
    return best
end

-- A move's x may be a number, the name of an object, or a function that gives a number.
local function xOf(place)
    if type(place) == "function" then return place() end
    return type(place) == "string" and (find(place) or fail("there is no " .. place)).x or place
end

local function steerAxis(negative, positive, gap)
    key(negative, gap < -CLOSE_ENOUGH)
    key(positive, gap > CLOSE_ENOUGH)
end

-- Sets the stick for this frame.
function steer(place)
    steerAxis("left", "right", xOf(place) - me().x - me().vx * BRAKING_SECONDS)
end

function face(place)
    local toLeft = xOf(place) < me().x
    if me().flipped == toLeft then return end
    key("shoot", false) -- he does not turn while he fires
    hold(toLeft and "left" or "right", 2 / FPS)
end

local function stop()
    steerAxis("left", "right", 0)
    steerAxis("down", "up", 0)
end

local function grounded() return me().onFloor or me().swimming or me().driving end

local function clinging() return me().onWall and not me().onFloor and me().vy <= 0 end

local function isAt(place) return math.abs(xOf(place) - me().x) < 2 * CLOSE_ENOUGH end

local jumpFrames = 0

-- Sets the jump key for this frame: down when `start` holds, and from then on while `keep` holds and he rises.
function hop(start, keep)
    jumpFrames = held.jump and jumpFrames + 1 or 0
    if held.jump then key("jump", jumpFrames < TAKE_OFF_FRAMES or keep and me().vy > 0.5) else key("jump", start) end
end

local function stride(place)
    local m = me()
    local gap = xOf(place) - m.x
    local stepAhead = not m.driving and math.abs(gap) > 0.45 and solid(m.x + (gap > 0 and 0.7 or -0.7), m.y - (m.swimming and 0.7 or 0.25))
    steer(place)
    key("up", m.swimming and stepAhead)
    if m.swimming then return key("jump", stepAhead) end
    hop(stepAhead and (grounded() or clinging()), stepAhead)
end

-- Runs there, dropping off ledges and climbing steps and walls on the way.
function runTo(place, seconds)
    repeatUntil(function() return isAt(place) and grounded() end, function() stride(place) end, seconds)
    key("jump", false)
    stop()
end

-- Holds jump for as long as he rises, steering all the while.
local function rise(place)
    key("jump", false)
    steer(place)
    tick()
    hop(true)
    repeatUntil(function() return not held.jump end, function()
        steer(place)
        hop(false, true)
    end)
end

-- Steers through the air until he stands or swims.
function landAt(place)
    repeatUntil(grounded, function()
        steer(place)
        hop(clinging() and not isAt(place), true)
    end)
    key("jump", false)
    stop()
end

-- One full jump: from a stand, 3.4 m up or 4 m across.
function jumpTo(place)
    rise(place)
    landAt(place)
end

-- Straight up past the edge of a platform, and then onto it.
function jumpOnto(place)
    rise(me().x)
    landAt(place)
end

-- With the second jump at the top of the first: 5 m up, or 7 m across.
function doubleJumpTo(place)
    rise(place)
    wait(2 / FPS)
    jumpTo(place)
end

-- Wall-jumps up the wall on that side ("left" or "right") until he is above y; landAt takes it from there.
function scaleWall(side, y)
    local other = side == "left" and "right" or "left"
    key(other, false)
    key(side, true)
    repeatUntil(function() return me().y > y end, function()
        hop(me().onFloor or clinging(), true)
    end)
    key("jump", false)
    stop()
end

-- On stairs or a rope.
function climbTo(y)
    local direction = y > me().y and "up" or "down"
    key(direction, true)
    waitUntil(function() return (me().y >= y) == (direction == "up") end)
    stop()
end

-- Swimming, or flying a ufo.
function floatTo(x, y)
    repeatUntil(function() return math.abs(me().x - x) < 0.5 and math.abs(me().y - y) < 0.5 end, function()
        steer(x)
        steerAxis("down", "up", y - me().y - me().vy * BRAKING_SECONDS)
    end)
    stop()
end

-- Goes to a button, a chest, a crate, a vehicle or a person, and uses it.
function use(place)
    runTo(place)
    tap("action")
end

local TARGETS = {"SimplePatroller", "JumperEnemy", "Slime", "Penguin", "Bee", "Bat", "Spider", "GreenBall",
                 "TripleCannon", "ComplexPatroller", "DestructibleBrick"}
local GUN_RANGE = 6

local function targetAhead(place)
    local m = me()
    local direction = xOf(place) > m.x and 1 or -1
    for _, class in ipairs(TARGETS) do
        for _, enemy in ipairs(objects(class)) do
            local ahead = (enemy.x - m.x) * direction
            local inLine = ahead > 0 and ahead < GUN_RANGE and math.abs(enemy.y - m.y) < 0.6
            for step = 0, inLine and ahead or -1, 0.5 do inLine = inLine and not solid(m.x + step * direction, m.y) end
            if inLine and enemy.enabled and not enemy.dead then return enemy end
        end
    end
end

-- Runs there, stopping to shoot whatever stands in the way.
function fightTo(place)
    repeatUntil(function() return isAt(place) and grounded() end, function()
        local enemy = me().onFloor and me().weapon and targetAhead(place)
        key("shoot", enemy and true)
        if not enemy then return stride(place) end
        stop()
        face(enemy.x)
    end, 2 * PATIENCE)
    letGo()
end

-- Drives there no faster than `speed`, and stops.
function driveTo(x, speed)
    repeatUntil(function() return math.abs(x - me().x) < 1 and math.abs(me().vx) < 1 end, function()
        steerAxis("left", "right", math.max(-speed, math.min(speed, 1.5 * (x - me().x))) - me().vx)
    end)
    stop()
end

function board(place)
    use(place)
    waitUntil(function() return me().driving end, 2)
end

-- Takes the first weapon of the inventory, by way of the pause menu.
function drawPistol()
    if me().weapon == "PistolWeapon" then return end
    letGo()
    for _, name in ipairs({"pause", "left", "jump", "jump", "pause"}) do
        tap(name)
        wait(0.6)
    end
    if me().weapon ~= "PistolWeapon" then fail("could not draw the pistol") end
end

-- Opens it and takes what comes out.
function openChest(place)
    local x = xOf(place)
    use(x)
    wait(1.5)
    jumpTo(x)
end

function waitForBeamToEnd(laser)
    waitUntil(function() return objects(laser)[1].on end)
    waitUntil(function() return not objects(laser)[1].on end)
end

function waitForMasherToRise(masher)
    waitUntil(function() return objects(masher)[1].extension > 0.9 end)
    waitUntil(function() return objects(masher)[1].extension < 0.65 end)
end

-- Faces it and fires until it is dead. `each` may move him meanwhile.
function kill(name, each, seconds)
    repeatUntil(function() return not find(name) end, function()
        face(name)
        key("shoot", true)
        if each and find(name) then each(find(name)) end
    end, seconds)
    key("shoot", false)
end

-- For `kill`: stands at one of two places, and changes to the other when the boss aims at him.
function keepOffTheMark(here, there)
    return function(boss)
        if math.abs(boss.markX - here) < math.abs(boss.markX - there) and math.abs(boss.markX - me().x) < 1.3 then
            here, there = there, here
        end
        if not isAt(here) then
            key("shoot", false)
            runTo(here)
        end
    end
end

-- Once the wreck has burnt out and the gate is open.
function leaveArena(checkpoint)
    letGo()
    waitUntil(function() return #objects("boss") == 0 end)
    runTo(checkpoint)
end

-- Uses the door that ends the level, and waits for the next.
function leaveBy(door)
    local level = game().level
    runTo(door)
    repeatUntil(function() return game().level ~= level end, function() key("action", not held.action) end)
    letGo()
end

local function awaitRestart()
    letGo()
    reflex = nil
    repeat nextFrame() until game().scene ~= "MainLayer"
    sitOut()
end

-- The play from one save (a level's start, or a checkpoint) up to and including the next. After a death it is tried
-- again from that save, a little later each time, as a player would.
function stretch(play)
    if os.getenv("ROUTE_CONTINUES") and not interrupted() then
        continueSaved()
        awaitRestart()
    end
    for attempt = 1, ATTEMPTS do
        local done, problem = xpcall(function()
            wait(0.1 + 0.7 * (attempt - 1))
            play()
        end, debug.traceback)
        letGo()
        reflex = nil
        if done then return end
        if attempt == ATTEMPTS or not (me() and me().dead) then error(problem, 0) end
        print(problem:match("[^\n]*"))
        awaitRestart()
    end
end
