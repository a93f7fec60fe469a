require "moves"

local LEFT, RIGHT = 46, 57
local MIDDLE = (LEFT + RIGHT) / 2

stretch(function()
    fightTo(25)
    openChest(26.5)
    runTo(36.5)
end)

-- It lands where he stood when it leapt: he runs to the far wall, under it if need be.
local function dodge(mech)
    if mech.vy > 6 then return runTo(me().x < MIDDLE and RIGHT or LEFT) end
    local shot = find("SinusoidalBullet")
    hop(shot and me().onFloor and math.abs(shot.x - me().x) < 2 and shot.y < me().y + 1, true)
end

stretch(function()
    runTo(LEFT)
    kill("boss", dodge, 120)
    leaveArena(77.5)
end)

stretch(function() leaveBy("exit") end)
