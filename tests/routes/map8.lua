require "moves"

stretch(function()
    openChest(15.5)
    drawPistol()
    runTo(18.5)
end)

stretch(function()
    runTo(30)
    kill("boss", keepOffTheMark(30.5, 28), 180)
    leaveArena(72.5)
end)

stretch(function() leaveBy("exit") end)
