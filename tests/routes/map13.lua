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

local function sawIs(name, below, falling)
    return function()
        local saw = find(name)
        return saw.y < below and (saw.vy < 0) == falling
    end
end

-- Up onto the quay's wall and in at the tower's door.
stretch(function()
    runTo(14)
    flyTo(14, 24, 9)
end)

-- Over the spikes by way of the beam, behind the saw, and up past the low laser.
stretch(function()
    wait(REFILL_SECONDS)
    flyTo(33, 37, 9)
    waitUntil(sawIs("RadialSaw0", 8, true))
    flyTo(37.5, 50, 11)
    runTo(55)
    runTo(46.5)
    wait(REFILL_SECONDS / 2)
    waitForBeamToEnd("lowLaser")
    flyTo(46.5, 32, 17)
end)

-- Past the cannon, and up past the high laser.
stretch(function()
    wait(REFILL_SECONDS)
    flyTo(40, 50, 25)
    wait(REFILL_SECONDS / 2)
    waitForBeamToEnd("highLaser")
    flyTo(41, 33, 33)
end)

-- Past the turret and up to the last landing.
stretch(function()
    wait(REFILL_SECONDS)
    flyTo(41, 52, 41)
    wait(REFILL_SECONDS / 2)
    flyTo(41, 28, 49)
end)

-- Out through the hatch, under the saw and past the turret to the door.
stretch(function()
    wait(REFILL_SECONDS)
    flyTo(26, 31, 57)
    runTo(42)
    waitUntil(function() return find("RadialSaw1").y > 59.5 and find("RadialSaw1").vy > 0 end)
    fightTo(51)
    leaveBy("exit")
end)
