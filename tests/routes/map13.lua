require "moves"

local REFILL_SECONDS = 14

-- Rises beside the landing, then moves over it.
local function flyTo(viaX, x, floor)
    key("jump", true)
    repeatUntil(function() return me().y > floor + 1.2 end, function() steer(viaX) end)
    repeatUntil(function() return math.abs(me().x - x) < 1.5 end, function()
        steer(x)
        key("jump", me().y + me().vy * 0.2 < floor + 1.5)
    end)
    key("jump", false)
    landAt(x)
end

stretch(function()
    runTo(18.5)
    flyTo(18.5, 23.5, 15)
    runTo(23.5)
end)

stretch(function()
    runTo(27.5)
    wait(REFILL_SECONDS)
    flyTo(31, 34.5, 19)
    wait(REFILL_SECONDS / 2)
    flyTo(40.5, 44, 26)
    runTo(45.5)
end)

stretch(function()
    runTo(43)
    wait(REFILL_SECONDS)
    flyTo(38.5, 35.5, 32)
    wait(REFILL_SECONDS / 2)
    waitForBeamToEnd("LaserBeam")
    flyTo(30.5, 27, 38)
    runTo(25.5)
end)

stretch(function()
    runTo(28.5)
    wait(REFILL_SECONDS)
    flyTo(36.5, 39.5, 46)
    wait(REFILL_SECONDS / 2)
    flyTo(48, 56, 50)
    leaveBy("exit")
end)
