require "moves"

stretch(function()
    drawPistol()
    runTo(17.5)
end)

local LEDGE = 26.5

-- Small hops spread his shots over the heights of the launchers, the hatch and the cockpit.
local function hopOnTheLedge()
    if me().y < 5.5 and me().onFloor then
        runTo(24)
        jumpTo(LEDGE)
    end
    hop(me().onFloor and game().time % 2 < 1.2, me().y < 7.2)
end

stretch(function()
    runTo(24)
    kill("boss", hopOnTheLedge, 240)
    leaveArena(62.5)
end)

stretch(function() leaveBy("exit") end)
