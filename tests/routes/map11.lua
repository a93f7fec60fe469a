require "moves"

stretch(function()
    drawPistol()
    runTo(18.5)
end)

stretch(function()
    runTo(25)
    jumpTo(25) -- up here the beam passes under him
    kill("boss", keepOffTheMark(28.5, 25), 180)
    leaveArena(57.5)
end)

stretch(function()
    for _, x in ipairs({64.5, 100.5}) do
        runTo(x)
        doubleJumpTo(x + 6)
    end
    leaveBy("exit")
end)
