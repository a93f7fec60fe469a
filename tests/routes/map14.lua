require "moves"

-- Up the ridge, past the trooper beyond the chimney, and down to the battlements.
stretch(function()
    drawPistol()
    fightTo(37.5)
end)

local LEDGE = 46.5

-- Whether he stands on the low ledge, and not on the floor or a balcony where a blast has thrown him.
local function onTheLedge()
    return math.abs(me().x - LEDGE) < 1.5 and me().y > 3.5 and me().y < 5
end

-- Small hops spread his shots over the heights of the launchers, the hatch and the cockpit.
local function hopOnTheLedge()
    if me().onFloor and not onTheLedge() then
        runTo(44)
        jumpTo(LEDGE)
    end
    hop(me().onFloor and game().time % 2 < 1.2, me().y < 5.2)
end

stretch(function()
    runTo(44)
    kill("boss", hopOnTheLedge, 240)
    leaveArena(84.5)
end)

-- Up the watchtower by its landings, which overlap at one column, to the door at the top.
local TOWER_COLUMN = 95.5

stretch(function()
    runTo(TOWER_COLUMN)
    for _ = 1, 3 do jumpOnto(TOWER_COLUMN) end
    leaveBy("exit")
end)
