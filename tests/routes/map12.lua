require "moves"

-- Across the basin on the jetty's planks: the fish take whoever falls in.
stretch(function()
    drawPistol()
    runTo(10.5)
    jumpTo(14)
    runTo(16.5)
    jumpTo(17.8)
    jumpTo(21)
    runTo(27.5)
    jumpTo(32)
    runTo(33.5)
    jumpTo(37)
    runTo(38.5)
end)

local WALL_HEIGHT = 2 -- metres of bricks over the road that the tank must clear
local ROAD = 7
local YARD = 5 -- the sunken yard before the inner gate
local RANGE = 9 -- metres between the gate and the lamp post where the tank fires at it, out of reach of its own blast
local STEADY_SECONDS = 1 -- standing still, so that the tank is level and its cannon has swung round to the front

local function gateStands(wall, road)
    for _, brick in ipairs(objects("DestructibleBrick")) do
        if math.abs(brick.x - wall) < 2 and brick.y < road + WALL_HEIGHT then return true end
    end
    return false
end

local function steady()
    return math.abs(me().vx) < 0.1 and math.abs(me().angle) < 0.03
end

-- Fires from its range until the way through is clear: after each shell, it waits for the shell to burst or fly
-- off, and then looks again.
local function breach(wall, road)
    road = road or ROAD
    repeatUntil(function() return not gateStands(wall, road) end, function()
        driveTo(wall - RANGE, 3)
        tap("right") -- the cannon turns to face the last way he steered
        local still = 0
        waitUntil(function()
            still = steady() and still + 1 or 0
            return still > STEADY_SECONDS * 60
        end)
        tap("shoot")
        waitUntil(function() return not find("NukeBullet") end)
    end, 60)
end

local function leaveTank(x)
    driveTo(x, 4)
    tap("jump")
    landAt(x + 4)
end

-- Up the crates and over the warehouse roof, then the tank through the first gate to the checkpoint past its lamp.
stretch(function()
    runTo(43.5)
    jumpTo(45)
    runTo(46)
    jumpTo(48)
    runTo(49)
    jumpTo(51)
    fightTo(60)
    runTo(64)
    board("Tank0")
    breach(84.5)
    driveTo(81, 3)
end)

-- Down into the yard and through the inner gate. After a death he stands at the checkpoint, and the tank is back
-- at its quay behind him.
stretch(function()
    if not me().driving then board("Tank0") end
    breach(84.5)
    breach(106.5, YARD)
    leaveTank(109)
    runTo(123.5)
end)

stretch(function()
    board("Tank1")
    breach(144.5)
    breach(156.5)
    leaveTank(150)
    runTo(160.5)
end)

-- Up the keep's shaft, from the end of one ledge to the next one above.
stretch(function()
    runTo(164.5)
    jumpTo(167.5)
    for _ = 1, 2 do
        runTo(166.4)
        jumpTo(164)
        runTo(164.6)
        jumpTo(167.5)
    end
    leaveBy("exit")
end)
