require "moves"

stretch(function()
    drawPistol()
    runTo(19.5)
end)

-- Gets to the Professor's height, on the far side of the deck or on the far ledge.
local function takeAim(professor)
    if professor.y < 6 and me().y > 6 then
        runTo(me().x < 36 and 33 or 39)
    elseif professor.y > 6 and me().y < 6 then
        local side = me().x < 36 and -1 or 1
        runTo(36.5 + 3.7 * side)
        doubleJumpTo(36.5 + 5.5 * side)
    end
end

stretch(function()
    runTo(33)
    kill("Professor", takeAim, 120)
    waitUntil(function() return game().scene == "AboutMenu" end)
end)
