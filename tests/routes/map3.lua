require "moves"

stretch(function()
    openChest(11.5)
    drawPistol()
    fightTo(37.5)
end)

stretch(function()
    for _, x in ipairs({43, 46.5, 43.5, 46.5}) do runTo(x) end
    runTo(53.5)
end)

stretch(function()
    fightTo(66)
    runTo(72)
    doubleJumpTo(77)
    runTo(80.5)
end)

stretch(function()
    fightTo(110.5)
    leaveBy("exit")
end)
