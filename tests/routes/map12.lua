require "moves"

stretch(function()
    drawPistol()
    for _, hop in ipairs({{10.5, 14.6}, {17.5, 21.5}, {23.5, 27.6}, {30.5, 34.6}}) do
        runTo(hop[1])
        jumpTo(hop[2])
    end
    runTo(36.5)
end)

local function breach(wall)
    repeatUntil(function()
        for _, brick in ipairs(objects("DestructibleBrick")) do
            if math.abs(brick.x - wall) < 2 and brick.y < 9 then return false end
        end
        return true
    end, function()
        driveTo(wall - 9, 3)
        hold("right", 0.3)
        tap("shoot")
        wait(0.8)
    end)
end

local function leaveTank(x)
    driveTo(x, 4)
    tap("jump")
    landAt(x + 4)
end

stretch(function()
    board(47)
    breach(62)
    breach(84)
    leaveTank(92)
    runTo(97.5)
end)

stretch(function()
    board(103)
    breach(118)
    breach(134)
    leaveTank(136)
    leaveBy("exit")
end)
