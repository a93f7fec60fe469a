require "moves"

local HAMMER_RISING = 5.6  -- radians: its head low on the far side, on its way up
local FIRST_STEP = 126
local HEALTH = 119.5    -- where the guard stood
local STEP_EDGE = 124   -- the first step's face, over the guard's floor
local STEP_TOP = 16     -- metres up
local GUARD_FLOOR = 117 -- on his floor, clear of the stone behind it
local LANDING = 17.5    -- metres up: the hatch's landing, over the steps
local LANDING_FOOT = 128.2 -- on the first step, by the landing's face
local CHECKPOINT = 130.5 -- on the landing's near end, clear of the hammer's sweep

-- Fires at the guard until he falls, keeping to his floor: his wounds throw him back, up onto the first step too.
local function shootGuard(name)
    repeatUntil(function() return not find(name) or find(name).y > LANDING end, function()
        local guard = find(name)
        if not me().onFloor then return end
        local guardAbove = guard.x > STEP_EDGE and guard.y > STEP_TOP
        local meAbove = me().y > STEP_TOP
        if guardAbove ~= meAbove or not meAbove and me().x < GUARD_FLOOR - 1 then
            key("shoot", false)
            if guardAbove then jumpTo(FIRST_STEP) else runTo(GUARD_FLOOR) end
            return
        end
        face(guard.x)
        key("shoot", true)
    end)
    key("shoot", false)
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
    jumpTo(91)
    runTo(96.5)
end)

-- Over the patroller, down to the shield guard at the foot of the steps, and up them once he is shot, taking the
-- health he stood on, to the checkpoint on the hatch's landing.
stretch(function()
    runTo(104)
    doubleJumpTo(111)
    runTo(GUARD_FLOOR)
    shootGuard("ShieldSoldier0")
    runTo(HEALTH)
    runTo(LANDING_FOOT)
    jumpOnto(CHECKPOINT)
    runTo(CHECKPOINT)
end)

-- He watches the hammer from the checkpoint, and runs under it as its head swings up and away from the door.
stretch(function()
    waitUntil(function() return math.abs(find("Hammer0").angle - HAMMER_RISING) < 0.2 end)
    leaveBy("exit")
end)
