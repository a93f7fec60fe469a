require "moves"

local LEFT, RIGHT = 29.8, 49.8

stretch(function()
    fightTo(15)
    openChest(16.5)
    runTo(23.5)
end)

-- It lands where he stood when it leapt: he runs to the far wall, under it if need be.
local function dodge(mech)
    if mech.vy > 6 then runTo(me().x < 40 and RIGHT or LEFT) end
end

stretch(function()
    runTo(32)
    kill("boss", dodge, 120)
    leaveArena(57.5)
end)

stretch(function() leaveBy("exit") end)
