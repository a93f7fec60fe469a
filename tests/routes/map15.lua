require "moves"

-- Sets down on a pad and steps out.
local function alight(x, floor)
    floatTo(x, floor + 1)
    wait(0.5)
    tap("jump")
    waitUntil(function() return me().onFloor and not me().driving end)
end

stretch(function()
    board(11.5)
    floatTo(17, 19)
    floatTo(34, 19)
    for x = 34.5, 36.5 do
        floatTo(x, 17.5)
        hold("shoot", 0.6)
    end
    floatTo(35.5, 9)
    floatTo(44, 10)
    alight(49, 9)
    runTo(57.5)
end)

stretch(function()
    board(55.5)
    floatTo(60, 18)
    -- The middle tower's cannon fires across the flight: beam the crate beside it.
    floatTo(77.5, 18.5)
    kill("TripleCannon1", nil, 8)
    floatTo(94, 17.5)
    alight(98, 11)
    runTo(107.5)
end)

stretch(function()
    board(103.5)
    -- The saw rests at the top of its swing: wait at the pad's end for it to rise, pass under, climb clear of it,
    -- and cross over the mine, under its roof, once it sinks.
    floatTo(108, 13)
    waitUntil(function() return find("RadialSaw").y > 14 and find("RadialSaw").vy > 0 end)
    floatTo(115.2, 13)
    floatTo(115.2, 17)
    waitUntil(function() return find("Mine").y < 15 and find("Mine").vy < 0 end)
    floatTo(124.5, 17)
    waitForBeamToEnd("LaserBeam")
    floatTo(133, 15.5)
    alight(140, 11)
    leaveBy("exit")
end)
