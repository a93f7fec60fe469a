require "moves"

-- Through the hull, past its beetles and cannon, to the checkpoint before the duel.
stretch(function()
    drawPistol()
    fightTo(79.5)
end)

-- Gets to the Professor's height, on the far side of the deck or on the far ledge.
local function takeAim(professor)
    if professor.y < 4 and me().y > 4 then
        runTo(me().x < 96 and 93 or 99)
    elseif professor.y > 4 and me().y < 4 then
        local side = me().x < 96 and -1 or 1
        runTo(96.5 + 3.7 * side)
        doubleJumpTo(96.5 + 5.5 * side)
    end
end

stretch(function()
    runTo(93)
    kill("Professor", takeAim, 120)
    waitUntil(function() return game().scene == "AboutMenu" end)
end)
