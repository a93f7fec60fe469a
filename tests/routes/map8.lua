require "moves"

stretch(function()
    openChest(15.5)
    drawPistol()
    runTo(19.5)
end)

stretch(function()
    runTo(30)
    kill("boss", keepOffTheMark(30.5, 28), 180)
    leaveArena(68.5)
end)

stretch(function()
    runTo(85.5)
    leaveBy("exit")
end)
