require "moves"

-- Across the basin on the jetty's planks: the fish take whoever falls in.
stretch(function()
    drawPistol()
    runTo(16.5)
    jumpTo(20.5)
    runTo(23.5)
    jumpTo(27.5)
    runTo(33.5)
    jumpTo(38)
    runTo(39.5)
    jumpTo(43)
    runTo(44.5)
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
    runTo(49.5)
    jumpTo(51)
    runTo(52)
    jumpTo(54)
    runTo(55)
    jumpTo(57)
    fightTo(66)
    runTo(70)
    board("Tank0")
    breach(90.5)
    driveTo(87, 3)
end)

-- Down into the yard and through the inner gate. After a death he stands at the checkpoint, and the tank is back
-- at its quay behind him.
stretch(function()
    if not me().driving then board("Tank0") end
    breach(90.5)
    breach(112.5, YARD)
    leaveTank(115)
    runTo(129.5)
end)

stretch(function()
    board("Tank1")
    breach(150.5)
    breach(162.5)
    leaveTank(156)
    runTo(166.5)
end)

-- Up the keep's shaft, from the end of one ledge to the next one above.
stretch(function()
    runTo(170.5)
    jumpTo(173.5)
    for _ = 1, 2 do
        runTo(172.4)
        jumpTo(170)
        runTo(170.6)
        jumpTo(173.5)
    end
    leaveBy("exit")
end)
