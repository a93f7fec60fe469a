require "moves"

stretch(function()
    drawPistol()
    runTo(15.5)
end)

-- On the lower platform the beam passes under him, and he never stays where the lightning was aimed.
local function pace()
    if me().y < 5.5 then return jumpTo(25) end
    steer(game().time % 2.4 < 0.8 and 24.5 or 24.5 + 3 * (game().time % 2.4 - 0.8))
end

stretch(function()
    runTo(25)
    kill("boss", pace, 180)
    leaveArena(48.5)
end)

stretch(function()
    for _, x in ipairs({64.5, 100.5}) do
        runTo(x)
        doubleJumpTo(x + 6)
    end
    leaveBy("exit")
end)
