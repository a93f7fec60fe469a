require "moves"

local SPEED = 7
local HALFWAY = 149 -- the checkpoint on the terrace before the fork, with a buggy parked by it

local function fire() key("shoot", true) end

local function getOut(to)
    reflex = nil
    letGo()
    tap("jump")
    landAt(to + 2)
end

local function drive(from, to)
    board(from)
    reflex = fire
    driveTo(to, SPEED)
    getOut(to)
end

stretch(function()
    drive(24.5, 92)
    runTo(95.3)
    doubleJumpTo(102.5)
    runTo(104.5)
end)

-- Without stopping at the checkpoint, as a player would.
stretch(function()
    board(108.5)
    reflex = fire
    repeatUntil(function() return me().x > HALFWAY + 1 end, function() key("right", me().vx < SPEED) end)
end)

-- After a death he stands at the checkpoint, and the buggy parked by it takes him on.
stretch(function()
    if not me().driving then board("Car2") end
    reflex = fire
    driveTo(194, SPEED)
    getOut(194)
    runTo(202.5)
end)

stretch(function()
    leaveBy("exit")
end)
