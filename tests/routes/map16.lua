require "moves"

local HAMMER_RISING = 5.6  -- radians: its head low on the far side, on its way up
local FIRST_STEP = 126
local HEALTH = 119.5    -- where the guard stood
local STEP_TOP = 16     -- metres up
local GUARD_FLOOR = 115.8 -- on his floor, by the stone behind it, where the cannon's balls fall short
local LANDING = 17.5    -- metres up: the hatch's landing, over the steps
local LANDING_FOOT = 128.2 -- on the first step, by the landing's face
local STEP_NEAR_END = 124.6 -- on the first step, by its edge over the guard's floor
local LANDING_NEAR = 129.6 -- on the landing's near end, short of the checkpoint
local CHECKPOINT = 132.5 -- on the landing, clear of the hammer's sweep
local UNDER_VOLLEYS = 121.5 -- on the guard's floor, where the cannon's balls pass overhead or fall short
local VOLLEY_PASSES = 0.45 -- seconds from a volley until its ball down the steps has burst
local FIGHT_SECONDS = 60 -- that the fight may take
local DODGE_RANGE = 2.5 -- metres: a shot this close is leapt
local DODGE_HEIGHT = 0.7 -- metres from his middle: a shot this far off misses him
local STANDING = 0.1 -- metres a second

-- The guard's floor, the first step and the landing, and where he stands on each to face the guard.
local STANDS = {GUARD_FLOOR, FIRST_STEP, LANDING_NEAR}

local function tierOf(y)
    if y > LANDING then return 3 end
    return y > STEP_TOP - 0.5 and 2 or 1
end

-- A ball just out of the cannon.
local function volleyFired()
    local cannon = find("TripleCannon")
    for _, ball in ipairs(objects("Bullet")) do
        if math.abs(ball.x - cannon.x) < 1 and math.abs(ball.y - cannon.y) < 1 then return true end
    end
    return false
end

-- The cannon over the steps fires a volley down them every two seconds: he waits where it misses him, and sets off
-- as one has burst on the first step.
local function waitOutVolley()
    runTo(UNDER_VOLLEYS)
    waitUntil(volleyFired)
    wait(VOLLEY_PASSES)
end

-- A shot flying at him, close enough to leap.
local function shotAtHim()
    local m = me()
    for _, ball in ipairs(objects("Bullet")) do
        local ahead = (m.x - ball.x) * (ball.vx > 0 and 1 or -1)
        if not ball.dead and ahead > 0 and ahead < DODGE_RANGE and math.abs(ball.y - m.y) < DODGE_HEIGHT then
            return true
        end
    end
    return false
end

-- Whether the guard up the steps leaves room on the first step's near end, so that he lands out of the guard's path.
local function roomBehind(guard)
    return guard and guard.x > FIRST_STEP - 0.5 and guard.vx > -STANDING
end

-- After the guard, down the steps or up them; up onto the first step, only behind him.
local function follow(name)
    local tier, mine = tierOf(find(name).y), tierOf(me().y)
    if tier < mine then return runTo(STANDS[tier]) end
    if mine == 2 then
        runTo(LANDING_FOOT)
        return jumpOnto(LANDING_NEAR)
    end
    if tier == 3 or roomBehind(find(name)) then jumpTo(STEP_NEAR_END) end
end

-- Fires at the guard until he falls, leaping his shots. His wounds throw him back, up the steps too: he follows him
-- there.
local function shootGuard(name)
    repeatUntil(function() return not find(name) end, function()
        local guard = find(name)
        if not me().onFloor then return end
        local tier, mine = tierOf(guard.y), tierOf(me().y)
        if shotAtHim() or tier ~= mine or tier == 1 and me().x < GUARD_FLOOR - 1 then
            key("shoot", false)
            if shotAtHim() then return jumpOnto(me().x) end
            if tier == mine then return runTo(GUARD_FLOOR) end
            return follow(name)
        end
        face(guard.x)
        key("shoot", true)
    end, FIGHT_SECONDS)
    key("shoot", false)
end

-- Up the steps under the cannon, and onto the landing before its next volley.
local function climbBetweenVolleys()
    waitOutVolley()
    runTo(LANDING_FOOT)
    jumpOnto(CHECKPOINT)
    runTo(CHECKPOINT)
end

stretch(function()
    -- The presses stand on stones in the brass. He waits back from its burning edge, and leaps with a run-up that
    -- keeps him off the loft's wall, onto the first stone and on to the one between the presses.
    runTo(21.2)
    waitForMasherToRise("Masher0")
    key("right", true)
    waitUntil(function() return me().x > 21.5 end)
    jumpTo(24.9)
    jumpTo(28.6)
    waitForMasherToRise("Masher1")
    runTo(31.3)
    jumpTo(35)
    runTo(37.2)
    jumpTo(40.6)
    waitUntil(function() return not find("SimplePatroller0") or find("SimplePatroller0").x < 45 end)
    doubleJumpTo(47.5)
    runTo(48.5)
end)

stretch(function()
    runTo(51.5)
    jumpTo(55)
    runTo(56.5)
    jumpTo(59.7)
    runTo(61.5)
    jumpTo(65)
    runTo(67.5)
    waitUntil(function() return find("FireBall").y > 6 end)
    waitUntil(function() return find("FireBall").y < 5 end)
    waitUntil(function() return find("ferry").x < 73 end)
    jumpTo(function() return find("ferry").x end)
    waitUntil(function() return find("ferry").x > 81 end)
    jumpTo(85)
    runTo(87.5)
    jumpTo(85)
    jumpTo(88.5)
    jumpTo(85)
    runTo(86.4)
    jumpTo(91)
    runTo(96.5)
end)

-- Over the patroller's pit, down to the shield guard at the foot of the steps, and up them once he is shot, taking
-- the health he stood on, between the cannon's volleys to the checkpoint on the hatch's landing.
stretch(function()
    runTo(98)
    doubleJumpTo(104)
    doubleJumpTo(111)
    runTo(GUARD_FLOOR)
    shootGuard("ShieldSoldier0")
    runTo(HEALTH)
    climbBetweenVolleys()
end)

-- He watches the hammer from the checkpoint, and runs under it as its head swings up and away from the door.
stretch(function()
    waitUntil(function() return math.abs(find("Hammer0").angle - HAMMER_RISING) < 0.2 end)
    leaveBy("exit")
end)
