require "moves"

stretch(function()
    openChest(15.5)
    drawPistol()
    runTo(19.5)
end)

stretch(function()
    runTo(30)
    kill("boss", keepOffTheMark(30.5, 28), 180)
    -- once the wreck has burnt out: up the ledge and over the beams above the tracks, for their coins
    leaveArena(31.6)
    jumpOnto(30)
    doubleJumpTo(34.5)
    runTo(35.5)
    jumpTo(41.5)
    runTo(42.5)
    runTo(68.5)
end)

stretch(function()
    runTo(85.5)
    leaveBy("exit")
end)
