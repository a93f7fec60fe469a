require "moves"

-- The pack refills in 17 s: the draughts and the walks leave two short rests, at the door and under the hatch.
local REST_SECONDS = 7

-- Steers over the landing at x, with bursts of the pack to keep above its floor, and lands there.
local function glideOnto(x, floor)
    repeatUntil(function() return math.abs(me().x - x) < 1.5 end, function()
        steer(x)
        key("jump", me().y + me().vy * 0.2 < floor + 1.5)
    end)
    key("jump", false)
    landAt(x)
end

-- Rises beside the landing on the pack, then moves over it.
local function flyTo(viaX, x, floor)
    key("jump", true)
    repeatUntil(function() return me().y > floor + 1.2 end, function() steer(viaX) end)
    glideOnto(x, floor)
end

-- Lets a fan's updraught lift him beside the landing, which refills the pack, then moves over it.
local function rideFan(fanX, x, floor)
    repeatUntil(function() return me().y > floor + 1.2 end, function() steer(fanX) end)
    glideOnto(x, floor)
end

local function sawIs(name, below, falling)
    return function()
        local saw = find(name)
        return saw.y < below and (saw.vy < 0) == falling
    end
end

-- Up the draught by the quay's wall and in at the tower's door.
stretch(function()
    runTo(12)
    rideFan(13.5, 24, 9)
end)

-- Over the spikes by way of the beam, behind the saw, to the health, and up the draught between the low laser's shots.
stretch(function()
    wait(REST_SECONDS)
    flyTo(33, 37, 9)
    waitUntil(sawIs("RadialSaw0", 8, true))
    flyTo(37.5, 46, 11)
    runTo(47.5)
    waitForBeamToEnd("lowLaser")
    rideFan(49.5, 41, 17)
    runTo(32)
end)

-- By the girder to the landing, past the cannon to the health, and up past the high laser.
stretch(function()
    flyTo(35, 38, 21)
    flyTo(41, 50, 25)
    runTo(46.5)
    waitForBeamToEnd("highLaser")
    flyTo(41, 34, 33)
end)

-- Up the draught to the health under the turret, and up to the last landing.
stretch(function()
    runTo(37)
    rideFan(38.5, 46, 41)
    runTo(52)
    runTo(43)
    flyTo(41, 28, 49)
end)

-- Out through the hatch, under the saw and past the turret to the door.
stretch(function()
    wait(REST_SECONDS)
    flyTo(26, 31, 54)
    runTo(42)
    waitUntil(function() return find("RadialSaw1").y > 56.5 and find("RadialSaw1").vy > 0 end)
    fightTo(51)
    leaveBy("exit")
end)
