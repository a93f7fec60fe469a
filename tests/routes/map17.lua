require "moves"

-- Through the hull, past its beetles and cannon, shooting the last beetle at the mast's foot; back up the girders there
-- to the health on the higher one, and from it down and up the crumbling steps without stopping to the checkpoint on
-- the landing.
stretch(function()
    drawPistol()
    fightTo(74)
    runTo(65.3)
    jumpOnto(67)
    doubleJumpTo(71.5)
    runTo(74.3)
    doubleJumpTo(80)
    doubleJumpTo(84)
    doubleJumpTo(87.6)
    runTo(88.4)
end)

-- Between the lasers on the landing, and along the tower's top, shooting its beetle, to the gate.
stretch(function()
    waitForBeamToEnd("LaserBeam0")
    runTo(91)
    waitForBeamToEnd("LaserBeam1")
    runTo(94.2)
    jumpTo(98.5)
    fightTo(111.5)
end)

-- Gets to the Professor's height, on the far side of the deck or on the far ledge.
local function takeAim(professor)
    if professor.y < 14 and me().y > 14 then
        runTo(me().x < 128 and 125 or 131)
    elseif professor.y > 14 and me().y < 14 then
        local side = me().x < 128 and -1 or 1
        runTo(128.5 + 2.6 * side)
        doubleJumpTo(128.5 + 5.5 * side)
    end
end

stretch(function()
    runTo(125)
    kill("Professor", takeAim, 120)
    waitUntil(function() return game().scene == "AboutMenu" end)
end)
